#pragma once

#include <QJsonObject>
#include <QList>
#include <QDateTime>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/savings.h"
#include "backend/supabase/database/tables/savings_with_total.h"

class RepositoryRegistry;

// The user's records that movement rows point at: goals, debts, loans and
// challenges, each from its backend view (they are not kept locally). Each read
// throws on failure.
class LinkedRecordRepository {
public:
    explicit LinkedRecordRepository(RepositoryRegistry& registry);

    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsOf(QString userId);
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsOf(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryLoansOf(QString userId);
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengesOf(QString userId);
    // The user's membership row whose savings row is `savingsId`; none when the
    // challenge is gone or they left it.
    QCoro::Task<std::optional<ChallengeMembersSavingsViewRow>> queryChallengeBySavings(QString userId, qint64 savingsId);

    // What money can be moved into, newest first: savings goals (one-off and
    // recurring; the savings behind challenges come as challenges), debts, the
    // challenges the user is in (newest joined first) and loans.
    QCoro::Task<QList<SavingsRow>> queryPayableSavingsOf(QString userId);
    QCoro::Task<QList<DebtRow>> queryPayableDebtsOf(QString userId);
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryPayableChallengesOf(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryPayableLoansOf(QString userId);

    // The user's goals newest first (rows without a creation time last).
    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsNewestFirst(QString userId);
    // One goal with its total; none when it is gone.
    QCoro::Task<std::optional<SavingsWithTotalRow>> querySavingsById(qint64 id);
    // The deposits and withdrawals of the goals dated after `since`, newest first. No
    // request for no goals.
    QCoro::Task<QList<InputSavingsViewRow>> queryDepositsOf(QList<qint64> savingsIds, QDateTime since);
    // One goal's history dated from `from` up to before `until` (each bound left out
    // when none), newest first; of equal dates the one created later first.
    QCoro::Task<QList<InputSavingsViewRow>> queryGoalHistory(qint64 savingsId, std::optional<QDateTime> from,
                                                             std::optional<QDateTime> until);

    // A new savings goal of the signed-in user; the row as stored. Tells the watchers of "savings".
    QCoro::Task<SavingsRow> insertSavings(QJsonObject row);
    // Writes the columns into the goal's row.
    QCoro::Task<void> updateSavings(qint64 id, QJsonObject columns);

    // The kinds of record that movement rows point at and that are deleted whole.
    enum class RecordKind { Savings, Debt, Loan };
    // Deletes the records by id in one request: the backend takes the transactions
    // that belong to them or move money into or out of them (and a goal's challenge
    // memberships) in the same transaction, or nothing. The local copy then drops
    // those transactions too. No request for no ids.
    QCoro::Task<void> deleteRecords(RecordKind kind, QList<qint64> ids);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
