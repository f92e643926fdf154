#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_debt_view.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/savings.h"
#include "backend/supabase/database/tables/savings_with_total.h"

class RepositoryRegistry;

// The reads of the money goals: savings goals, debts, loans and the user's challenge
// memberships, each with its totals from its backend view (none is kept locally), and
// their records. The writes stay with each kind's repository. Each read throws on
// failure.
class GoalRepository {
public:
    explicit GoalRepository(RepositoryRegistry& registry);

    // The user's goals of each kind, in no set order.
    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsOf(QString userId);
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsOf(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryLoansOf(QString userId);
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengesOf(QString userId);

    // The user's goals newest first (rows without a creation time last).
    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsNewestFirst(QString userId);
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsNewestFirst(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryLoansNewestFirst(QString userId);

    // What money can be moved into, newest first: savings goals (one-off and
    // recurring; the savings behind challenges come as challenges), debts and the
    // challenges the user is in (newest joined first). Loans: queryLoansNewestFirst.
    QCoro::Task<QList<SavingsRow>> queryPayableSavingsOf(QString userId);
    QCoro::Task<QList<DebtRow>> queryPayableDebtsOf(QString userId);
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryPayableChallengesOf(QString userId);

    // One goal with its total; none when it is gone (or not the user's).
    QCoro::Task<std::optional<SavingsWithTotalRow>> querySavingsById(qint64 id);
    QCoro::Task<std::optional<DebtWithTotalRow>> queryDebtById(qint64 id);
    // The user's membership row whose savings row is `savingsId`; none when the
    // challenge is gone or they left it.
    QCoro::Task<std::optional<ChallengeMembersSavingsViewRow>> queryChallengeBySavings(QString userId, qint64 savingsId);

    // The deposits and withdrawals of the goals dated after `since`, newest first. No
    // request for no goals.
    QCoro::Task<QList<InputSavingsViewRow>> queryDepositsOf(QList<qint64> savingsIds, QDateTime since);
    // One goal's history dated from `from` up to before `until` (each bound left out
    // when none), newest first; of equal dates the one created later first.
    QCoro::Task<QList<InputSavingsViewRow>> queryGoalHistory(qint64 savingsId, std::optional<QDateTime> from,
                                                             std::optional<QDateTime> until);
    // The debt's repayments, newest day first, then newest written first.
    QCoro::Task<QList<InputDebtViewRow>> queryDebtRecordsOf(qint64 debtId);

    struct LoanWithPayments {
        std::optional<LoanWithTotalRow> loan;  // none: gone (or never the user's)
        QList<InputRow> payments;              // newest date first, then newest created
    };
    // The loan's fresh row and its repayments, read side by side.
    QCoro::Task<LoanWithPayments> queryLoanWithPayments(qint64 loanId);
    // What has been repaid so far, as the backend has it now (0 for a loan gone).
    QCoro::Task<double> queryRepaidTotal(qint64 loanId);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
