#pragma once

#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/profile_badges_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_pages/transactions/add_transaction_manual/transaction_form_state.h"

// The manual add form: logs one expense or income of the current wallet by hand and
// writes it with the source "manual". Opened with an optional category, which the
// form preselects together with its type.
class AddTransactionManualWidgetState : public TransactionFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: a serialised CategoryDataStruct, empty when none was given.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
public:
    explicit AddTransactionManualWidgetState(QObject* parent = nullptr);

    QString category() const { return category_; }
    void setCategory(const QString& serialized);

    // After the first frame: today's moment, the given category, the current wallet's
    // categories for the category sheet, and the profile rows the streak is decided from.
    Q_INVOKABLE void start();
    // Whether this page has already credited the logging streak.
    bool streakHandled() const { return streakHandled_; }

    QString amountHint() const override;
    QString walletCurrency() const override;

protected:
    QDateTime dateWhenNeverPicked() const override;
    QString walletSymbol() const override;
    qint64 targetWalletId() const override;
    QCoro::Task<void> writeRow(double amount, double entered, bool foreign, std::optional<double> rate) override;
    // The streak follow-up of a saved entry, waited for at most 3 seconds; a failure or
    // the time-out is logged and the form closes all the same.
    QCoro::Task<void> afterWrite() override;

private:
    static constexpr int kStreakWaitMs = 3000;
    QCoro::Task<void> loadStreakRows();
    QCoro::Task<bool> handleStreakUpdateIfNeeded();

    QString category_;
    QList<ProfileWithDovraPersonalityRow> profileRows_;
    QList<ProfileBadgesViewRow> badgeRows_;
    QList<InputRow> weekInputs_;
    QList<InputRow> monthInputs_;
    bool streakHandled_ = false;
};
