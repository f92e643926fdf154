#pragma once

#include <QString>
#include <QVariantList>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "component/onboarding/onboarding_page/onboarding_page_state.h"
#include "services/wallet_creation/wallet_creation.h"

// The first wallet's categories, and the wallet made: the expense and income
// suggestions (stored in English, shown and created in the interface language), chips
// chosen in the order tapped, "Add new" (whose category comes chosen), and Continue, which needs three expense
// categories and then makes the wallet, its categories, the profile's set-up mark and
// the app state's current wallet, and goes on to the assistant's personality. The
// selection holds the stored suggestions the user tapped, nothing else, and outlasts
// the page until a wallet is made. A failure closes the setting-up card with a
// message; the next Continue completes the same wallet.
class OnboardingCreateWallet3WidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    // {index, title, iconUrl, selected} per suggestion, in list order.
    Q_PROPERTY(QVariantList expenseChips READ expenseChips NOTIFY chipsChanged)
    Q_PROPERTY(QVariantList incomeChips READ incomeChips NOTIFY chipsChanged)
    // Set when Continue found too few expense categories; kept while the page lives.
    Q_PROPERTY(bool tooFew READ tooFew NOTIFY tooFewChanged)
    Q_PROPERTY(bool settingUp READ settingUp NOTIFY busyChanged)
public:
    static constexpr int kMinimumExpenseCategories = 3;

    explicit OnboardingCreateWallet3WidgetState(QObject* parent = nullptr);

    QVariantList expenseChips() const;
    QVariantList incomeChips() const;
    bool tooFew() const { return tooFew_; }
    bool settingUp() const { return busy_; }
    const std::optional<WalletRow>& createdWallet() const { return creation_.createdWallet(); }

    // A chip's tap, by its index in the suggestions.
    Q_INVOKABLE void toggleExpense(int index);
    Q_INVOKABLE void toggleIncome(int index);
    // Gives "Add new"'s sheet its callback: the new category joins the suggestions of
    // its type, chosen.
    Q_INVOKABLE void attachCreateSheet(QObject* createSheetState);

    Q_INVOKABLE QCoro::QmlTask createTask();
    QCoro::Task<void> createWallet();

signals:
    void chipsChanged();
    void tooFewChanged();
    void busyChanged();

private:
    QString accountName() const;
    NewWallet newWallet() const;
    void setBusy(bool busy);

    WalletCreation creation_;
    bool tooFew_ = false;
    bool busy_ = false;
};
