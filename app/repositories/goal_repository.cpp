/*
 * Runs the reads of savings goals, debts, loans and challenges. Three templates cover the common
 * shapes: the user's rows, the same rows newest first, and one row by id. Their type arguments
 * choose the table or view that is read. Methods with other conditions build their own filter and
 * hand it to the typed table. Loan repayments are input rows, so they are read through the input
 * repository instead. No result is kept between calls.
 */
#include "repositories/goal_repository.h"

#include "backend/supabase/database/row_date_text.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

// Row and Table must belong together, since the rows the table yields are returned as a list of
// Row. The user id is taken by value because the coroutine can outlast the caller's string; the
// backend is only referenced, so the repository that owns it must outlive the task.
template <typename Row, typename Table>
QCoro::Task<QList<Row>> queryOwnRows(const BackendSource& backend, QString userId) {
    typename Table::ApplyQuery filter = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await backend.template table<Table>().queryRows(std::move(filter));
}

// The user's rows, newest first by the column (rows without it last).
template <typename Row, typename Table>
QCoro::Task<QList<Row>> queryOwnRowsNewestFirst(const BackendSource& backend, QString userId, QString orderColumn) {
    typename Table::ApplyQuery filter = [userId, orderColumn](PostgrestQuery q) {
        // The flags mean descending and nulls last. The second one matters, because PostgreSQL
        // puts nulls first in a descending order unless told otherwise.
        return q.eq(QStringLiteral("user_id"), userId).order(orderColumn, false, false);
    };
    co_return co_await backend.template table<Table>().queryRows(std::move(filter));
}

// An id that matches nothing gives an empty optional, so callers can tell a missing row from a
// failed request, which throws.
template <typename Row, typename Table>
QCoro::Task<std::optional<Row>> queryById(const BackendSource& backend, qint64 id) {
    typename Table::ApplyQuery filter = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_return co_await backend.template table<Table>().queryMaybeRow(std::move(filter));
}

// Matches loan_id, a different column from linking_loan_id, which ties the principal movement to
// its loan. The creation time decides only between equal dates: of two repayments with the same
// date, the one written later comes first.
QCoro::Task<QList<InputRow>> queryPayments(InputRepository& input, qint64 loanId) {
    InputRepository::ApplyQuery filter = [loanId](PostgrestQuery q) {
        return q.eq(QStringLiteral("loan_id"), loanId)
            .order(QStringLiteral("date"), false)
            .order(QStringLiteral("created_at"), false);
    };
    co_return co_await input.queryRows(std::move(filter));
}

const QString kCreatedAt = QStringLiteral("created_at");

}  // namespace

GoalRepository::GoalRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor(
          {QStringLiteral("savings"), QStringLiteral("savings_with_total"), QStringLiteral("debt"),
           QStringLiteral("debt_with_total"), QStringLiteral("loan"), QStringLiteral("loan_with_total"),
           QStringLiteral("input_savings_view"), QStringLiteral("input_debt_view"), QStringLiteral("challenge"),
           QStringLiteral("challenge_members"), QStringLiteral("challenge_members_savings_view"),
           QStringLiteral("input_challenge_view")})) {}

QCoro::Task<QList<SavingsWithTotalRow>> GoalRepository::querySavingsOf(QString userId) {
    co_return co_await queryOwnRows<SavingsWithTotalRow, SavingsWithTotalTable>(backend_, userId);
}
QCoro::Task<QList<DebtWithTotalRow>> GoalRepository::queryDebtsOf(QString userId) {
    co_return co_await queryOwnRows<DebtWithTotalRow, DebtWithTotalTable>(backend_, userId);
}
QCoro::Task<QList<LoanWithTotalRow>> GoalRepository::queryLoansOf(QString userId) {
    co_return co_await queryOwnRows<LoanWithTotalRow, LoanWithTotalTable>(backend_, userId);
}

QCoro::Task<QList<SavingsWithTotalRow>> GoalRepository::querySavingsNewestFirst(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<SavingsWithTotalRow, SavingsWithTotalTable>(backend_, userId, kCreatedAt);
}
QCoro::Task<QList<DebtWithTotalRow>> GoalRepository::queryDebtsNewestFirst(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<DebtWithTotalRow, DebtWithTotalTable>(backend_, userId, kCreatedAt);
}
QCoro::Task<QList<LoanWithTotalRow>> GoalRepository::queryLoansNewestFirst(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<LoanWithTotalRow, LoanWithTotalTable>(backend_, userId, kCreatedAt);
}

// Reads the savings table rather than the view with totals, so these rows carry no total from that
// view. Rows of the type "challenge" fail the type filter, which keeps them from being offered a
// second time beside the challenges.
QCoro::Task<QList<SavingsRow>> GoalRepository::queryPayableSavingsOf(QString userId) {
    SavingsTable::ApplyQuery filter = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .inFilter(QStringLiteral("type"), {QStringLiteral("one-off"), QStringLiteral("recurring")})
            .order(kCreatedAt, false, false);
    };
    co_return co_await backend_.table<SavingsTable>().queryRows(std::move(filter));
}
// Debts need no filter on type, so the shared newest-first query is enough, here on the plain debt
// table.
QCoro::Task<QList<DebtRow>> GoalRepository::queryPayableDebtsOf(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<DebtRow, DebtTable>(backend_, userId, kCreatedAt);
}
QCoro::Task<QList<ChallengeMembersSavingsViewRow>> GoalRepository::queryChallengesOf(QString userId) {
    // Orders by the time of joining, not of creation: a challenge made in January but joined today
    // comes before one joined last week.
    co_return co_await queryOwnRowsNewestFirst<ChallengeMembersSavingsViewRow, ChallengeMembersSavingsViewTable>(
        backend_, userId, QStringLiteral("join_challenge_at"));
}

QCoro::Task<std::optional<SavingsWithTotalRow>> GoalRepository::querySavingsById(qint64 id) {
    co_return co_await queryById<SavingsWithTotalRow, SavingsWithTotalTable>(backend_, id);
}
QCoro::Task<std::optional<DebtWithTotalRow>> GoalRepository::queryDebtById(qint64 id) {
    co_return co_await queryById<DebtWithTotalRow, DebtWithTotalTable>(backend_, id);
}

QCoro::Task<std::optional<ChallengeMembersSavingsViewRow>> GoalRepository::queryChallengeBySavings(QString userId,
                                                                                                  qint64 savingsId) {
    ChallengeMembersSavingsViewTable::ApplyQuery filter = [userId, savingsId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).eq(QStringLiteral("savings_id"), savingsId);
    };
    co_return co_await backend_.table<ChallengeMembersSavingsViewTable>().queryMaybeRow(std::move(filter));
}

QCoro::Task<QList<InputSavingsViewRow>> GoalRepository::queryDepositsOf(QList<qint64> savingsIds, QDateTime since) {
    if (savingsIds.isEmpty()) co_return QList<InputSavingsViewRow>();
    QList<QJsonValue> ids;
    for (qint64 id : savingsIds) ids.append(id);
    const QString after = rowDateText(since);
    // The bound is strict: a record whose date equals `since` is left out, whereas the lower bound
    // of queryGoalHistory includes it.
    InputSavingsViewTable::ApplyQuery filter = [ids, after](PostgrestQuery q) {
        return q.inFilter(QStringLiteral("savings_id"), ids)
            .gt(QStringLiteral("date"), after)
            .order(QStringLiteral("date"), false);
    };
    co_return co_await backend_.table<InputSavingsViewTable>().queryRows(std::move(filter));
}

QCoro::Task<QList<InputSavingsViewRow>> GoalRepository::queryGoalHistory(qint64 savingsId,
                                                                        std::optional<QDateTime> from,
                                                                        std::optional<QDateTime> until) {
    // An empty text stands for a missing bound, and the filter below then adds no condition for
    // it. With 1 May and 1 June as bounds, a record of 31 May at 23:59 is in and one of 1 June at
    // 00:00 is out.
    const QString start = from ? rowDateText(*from) : QString();
    const QString end = until ? rowDateText(*until) : QString();
    InputSavingsViewTable::ApplyQuery filter = [savingsId, start, end](PostgrestQuery q) {
        // The query is changed in place, so the results of these calls can be dropped and
        // conditions added one at a time.
        q.eq(QStringLiteral("savings_id"), savingsId);
        if (!start.isEmpty()) q.gte(QStringLiteral("date"), start);
        // Before the next period's first moment: the last day counts whatever its time.
        if (!end.isEmpty()) q.lt(QStringLiteral("date"), end);
        return q.order(QStringLiteral("date"), false).order(kCreatedAt, false, false);
    };
    co_return co_await backend_.table<InputSavingsViewTable>().queryRows(std::move(filter));
}

QCoro::Task<QList<InputDebtViewRow>> GoalRepository::queryDebtRecordsOf(qint64 debtId) {
    // The order of the two sort calls matters: the date ranks first, and the creation time only
    // settles equal dates.
    InputDebtViewTable::ApplyQuery filter = [debtId](PostgrestQuery q) {
        return q.eq(QStringLiteral("debt_id"), debtId)
            .order(QStringLiteral("date"), false, false)
            .order(kCreatedAt, false, false);
    };
    co_return co_await backend_.table<InputDebtViewTable>().queryRows(std::move(filter));
}

QCoro::Task<GoalRepository::LoanWithPayments> GoalRepository::queryLoanWithPayments(qint64 loanId) {
    // Both requests go out before either is awaited.
    QCoro::Task<std::optional<LoanWithTotalRow>> loan = queryById<LoanWithTotalRow, LoanWithTotalTable>(backend_, loanId);
    // A QCoro task starts running when it is created, not when it is awaited, so this request does
    // not wait for the loan. If the two take 200 and 300 ms, the whole takes about 300 ms, not
    // 500. They remain separate requests, so a repayment written between them may show in one
    // result and not in the other.
    QCoro::Task<QList<InputRow>> payments = queryPayments(registry_.input(), loanId);
    LoanWithPayments result;
    // Awaiting in this order is fine whichever reply comes first, as a finished task holds its
    // result until it is awaited. If the loan's read throws, the error goes to the caller and the
    // repayments are not used.
    result.loan = co_await std::move(loan);
    result.payments = co_await std::move(payments);
    co_return result;
}

QCoro::Task<double> GoalRepository::queryRepaidTotal(qint64 loanId) {
    const std::optional<LoanWithTotalRow> loan = co_await queryById<LoanWithTotalRow, LoanWithTotalTable>(backend_, loanId);
    // Takes the total from the backend's view instead of adding up repayments. A missing loan and
    // a loan with a null total both give 0, while a failed request throws above and never looks
    // like 0.
    co_return loan ? loan->totalRepaid().value_or(0) : 0.0;
}
