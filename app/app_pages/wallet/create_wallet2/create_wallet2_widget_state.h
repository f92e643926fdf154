#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/wallet.h"
#include "services/wallet_creation/wallet_creation.h"

// The second step of making a wallet: the user picks its first categories from the
// expense and income suggestions (shown in the interface language), may add to or
// trim the suggestions, and "Create wallet" writes the wallet and its categories, makes
// it the only selected wallet and goes home (or to the invite-link sheet). The
// selection starts afresh with each opening, its Uncategorised entries first; at least
// one other expense category is needed. A failure after the wallet row was written
// keeps that row, and the next tap completes the same wallet.
class CreateWallet2WidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    // {index, title, iconUrl, selected} per suggestion, in list order.
    Q_PROPERTY(QVariantList expenseChips READ expenseChips NOTIFY chipsChanged)
    Q_PROPERTY(QVariantList incomeChips READ incomeChips NOTIFY chipsChanged)
    Q_PROPERTY(bool showExpenseError READ showExpenseError NOTIFY errorChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool settingUp READ settingUp NOTIFY busyChanged)
public:
    explicit CreateWallet2WidgetState(QObject* parent = nullptr);
    ~CreateWallet2WidgetState() override;

    // The route's values, present ones only.
    QVariantMap parameters() const { return parameters_; }
    void setParameters(const QVariantMap& parameters);

    QVariantList expenseChips() const;
    QVariantList incomeChips() const;
    bool showExpenseError() const { return showExpenseError_; }
    bool busy() const { return busy_; }
    bool settingUp() const { return settingUp_; }
    // The wallet written by this page, once it is.
    const std::optional<WalletRow>& createdWallet() const { return creation_.createdWallet(); }

    // After the first frame: a fresh selection with the Uncategorised entries, and the
    // user's profile. Awaited by tests.
    Q_INVOKABLE void start();
    QCoro::Task<void> load();
    // A chip's tap (by its index in the suggestions) and its close mark.
    Q_INVOKABLE void toggleExpense(int index) { toggle(QStringLiteral("Expense"), index); }
    Q_INVOKABLE void toggleIncome(int index) { toggle(QStringLiteral("Income"), index); }
    Q_INVOKABLE void removeExpense(int index) { remove(QStringLiteral("Expense"), index); }
    Q_INVOKABLE void removeIncome(int index) { remove(QStringLiteral("Income"), index); }
    // Gives "Add new"'s sheet (CreateCategoryDuringSelectionWidgetState) this page's
    // callback: the new category joins the suggestions of its type, not selected.
    Q_INVOKABLE void attachCreateSheet(QObject* createSheetState);
    // The copy sheet closed: the suggestions may have grown.
    Q_INVOKABLE void refreshSuggestions() { emit chipsChanged(); }
    // The back button: the Uncategorised entries go, then the page.
    Q_INVOKABLE void back();
    Q_INVOKABLE QCoro::QmlTask createTask();
    QCoro::Task<void> createWallet();
    // The invite-link sheet closed, by its button or any other way.
    Q_INVOKABLE void inviteSheetClosed();

signals:
    void parametersChanged();
    void chipsChanged();
    void errorChanged();
    void busyChanged();
    // The invite-link sheet opens with the signed-in user's name.
    void inviteSheetRequested(const QString& userName);

private:
    QVariantList chipsOf(const QList<CategoryDataStruct>& shown, const QList<CategoryDataStruct>& selected) const;
    // The suggestions of the type as shown, in the interface language.
    QList<CategoryDataStruct> shownOf(const QString& type) const;
    void toggle(const QString& type, int index);
    void remove(const QString& type, int index);
    QJsonObject walletValues() const;
    NewWallet newWallet(const QList<CategoryDataStruct>& expenses, const QList<CategoryDataStruct>& incomes,
                        const QString& uncategorised) const;
    void setBusy(bool busy, bool settingUp);
    void goHome();

    QVariantMap parameters_;
    bool showExpenseError_ = false;
    bool busy_ = false;
    bool settingUp_ = false;
    bool wentHome_ = false;
    std::optional<QString> userName_;
    WalletCreation creation_;
};
