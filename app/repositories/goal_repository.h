#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_challenge_view.h"
#include "backend/supabase/database/tables/input_debt_view.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/loan.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/savings.h"
#include "backend/supabase/database/tables/savings_with_total.h"

class RepositoryRegistry;

// The money goals, which live only on the backend: savings goals, debts, loans and
// savings challenges, each read with its totals from its backend view (none is kept
// locally), with their records; and their writes, the records that movement rows point
// at included (a goal's delete takes its movements along). The records themselves
// (deposits, repayments) are input rows: their writes go through the input
// repository, which copies them locally when input is synced. Each call is one or more
// requests and throws on failure; writes tell the watchers of the kind's table. Reads
// are in goal_repository.cpp, the savings, debt and loan writes in
// goal_repository_writes.cpp, the challenges' in goal_repository_challenges.cpp.
class GoalRepository {
public:
    explicit GoalRepository(RepositoryRegistry& registry);

    // The user's goals of each kind, in no set order.
    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsOf(QString userId);
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsOf(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryLoansOf(QString userId);
    // The user's row of each challenge they are in, the one joined last first.
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengesOf(QString userId);

    // The user's goals newest first (rows without a creation time last).
    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsNewestFirst(QString userId);
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsNewestFirst(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryLoansNewestFirst(QString userId);

    // What money can be moved into, newest first: savings goals (one-off and
    // recurring; the savings behind challenges come as challenges: queryChallengesOf)
    // and debts. Loans: queryLoansNewestFirst.
    QCoro::Task<QList<SavingsRow>> queryPayableSavingsOf(QString userId);
    QCoro::Task<QList<DebtRow>> queryPayableDebtsOf(QString userId);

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

    // How many members the challenge has now.
    QCoro::Task<int> queryChallengeMemberCount(QString challengeId);
    // Every member's row of the challenge, the most saved first (no total last).
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengeMembers(QString challengeId);
    // The records of one member's savings row of a challenge, newest day first, then
    // newest written first.
    QCoro::Task<QList<InputChallengeViewRow>> queryChallengeRecords(qint64 savingsId);
    // What an invitation link shows before joining: the challenge's title and its
    // creator's name, and whether the signed-in user is already in. None for an id
    // that names no challenge.
    struct Invitation {
        QString challengeId;
        QString title;
        QString inviterName;
        bool alreadyMember = false;
    };
    QCoro::Task<std::optional<Invitation>> queryChallengeInvitation(QString challengeId);

    // A new savings goal or debt of the signed-in user; the row as stored.
    QCoro::Task<SavingsRow> insertSavings(QJsonObject row);
    QCoro::Task<DebtRow> insertDebt(QJsonObject row);
    // Writes the columns into the goal's row.
    QCoro::Task<void> updateSavings(qint64 id, QJsonObject columns);
    QCoro::Task<void> updateDebt(qint64 id, QJsonObject columns);
    // Stores whether the debt is cleared: cleared with the moment it was first found so
    // (sent as UTC, so no zone shifts it), or open with no moment.
    QCoro::Task<void> setDebtCompletion(qint64 id, bool cleared, std::optional<QDateTime> completedAt);

    // A new loan of the signed-in user, then its principal movement when one is given
    // (its linking_loan_id is filled in). Whole or nothing: when the movement fails
    // the new loan is deleted again before the failure is thrown on, so trying again
    // makes one loan. The loan as stored.
    QCoro::Task<LoanRow> createLoan(QJsonObject loan, std::optional<QJsonObject> movement);
    // Writes the loan's columns, then, when given, the changes into its principal
    // movement (the rows with linking_loan_id = the loan).
    QCoro::Task<void> updateLoan(qint64 loanId, QJsonObject columns, std::optional<QJsonObject> movementChanges);
    // One repayment (source "loan_payment"); its changes; its removal.
    QCoro::Task<void> insertLoanPayment(QJsonObject row);
    QCoro::Task<void> updateLoanPayment(qint64 paymentId, QJsonObject columns);
    QCoro::Task<void> deleteLoanPayment(qint64 paymentId);

    // The kinds of goal that movement rows point at and that are deleted whole.
    enum class LinkedGoal { Savings, Debt, Loan };
    // Deletes the goals by id in one request: the backend takes the transactions that
    // belong to them or move money into or out of them (and a goal's challenge
    // memberships) in the same transaction, or nothing. The local copy then drops
    // those transactions too. No request for no ids.
    QCoro::Task<void> deleteGoals(LinkedGoal kind, QList<qint64> ids);

    // A new challenge of the signed-in user with its columns (title, achieve_amount,
    // achieve_date, currency_code, currency_symbol): the challenge, the user's savings
    // row of the type "challenge" and their membership. Whole or nothing: when a later
    // write fails, the rows written are deleted again before the error goes on.
    // Gives the new challenge's id.
    QCoro::Task<QString> createChallenge(QJsonObject columns);
    // Writes the columns into the challenge's row (its creator only, the backend says).
    QCoro::Task<void> updateChallenge(QString challengeId, QJsonObject columns);
    // Deletes the challenges: the backend takes their members, those members' savings
    // rows and every transaction of them along. No request for no ids.
    QCoro::Task<void> deleteChallenges(QStringList challengeIds);
    // Ends the signed-in user's membership of the challenges, with their transactions
    // and savings row of each. No request for no ids.
    QCoro::Task<void> leaveChallenges(QStringList challengeIds);
    struct Joined {
        ChallengeMembersSavingsViewRow row;
        bool alreadyMember = false;
    };
    // Makes the signed-in user a member of the challenge (once; joining again changes nothing).
    QCoro::Task<Joined> joinChallenge(QString challengeId);

private:
    QCoro::Task<void> undoCreateChallenge(QString challengeId, qint64 savingsId);
    QCoro::Task<void> forgetLocalTransactionsOfChallenges(QStringList challengeIds);

    RepositoryRegistry& registry_;
    BackendSource backend_;
};
