/*
 * Writes savings, debts and loans to the backend and announces each change under the table's name
 * once the backend has answered. Small templates carry the insert, update and delete that the
 * tables share. A loan can bring along a transaction linked to it, which goes through the input
 * repository; if that transaction fails while the loan is being created, the loan is deleted
 * again. Loan payments are transactions alone, so their methods hand the work to the input
 * repository and announce nothing here.
 */
#include "repositories/goal_repository.h"

#include <QJsonArray>
#include <exception>

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/util/log.h"
#include "platform/analytics/dovra_analytics.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

// The savings, debt and loan writes of GoalRepository.

namespace {

// These names do more than announce changes: deleteGoals builds column names from them, so "debt"
// must stay the stem of debt_id and linking_debt_id.
const QString kSavings = QStringLiteral("savings");
const QString kDebt = QStringLiteral("debt");
const QString kLoan = QStringLiteral("loan");

// A match with one condition: "id" and 7 give the rows whose id is 7.
QJsonObject matchOf(const QString& column, qint64 value) {
    QJsonObject match;
    match.insert(column, value);
    return match;
}

template <typename Row, typename Table>
QCoro::Task<Row> insertOwnRow(const BackendSource& backend, QJsonObject row) {
    // The signed-in owner is added here, so the callers pass rows without one. The backend is held
    // by reference while the insert is under way; the callers await the task at once with their
    // own backend_, which keeps it alive.
    co_return co_await backend.template table<Table>().insert(withSignedInOwner(std::move(row)));
}

template <typename Table>
QCoro::Task<void> updateRow(const BackendSource& backend, qint64 id, QJsonObject columns) {
    // The id is captured by value, so the filter stays valid after it is moved into the request.
    typename Table::ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await backend.template table<Table>().update(columns, std::move(match));
}

// Deletes the table's rows whose id is one of the ids.
template <typename Table>
QCoro::Task<void> deleteByIds(const BackendSource& backend, QList<QJsonValue> ids) {
    typename Table::ApplyQuery match = [ids](PostgrestQuery q) { return q.inFilter(QStringLiteral("id"), ids); };
    co_await backend.template table<Table>().delete_(std::move(match));
}

}  // namespace

QCoro::Task<SavingsRow> GoalRepository::insertSavings(QJsonObject row) {
    // Waits for the stored row before announcing, so a failed insert throws past the announcement.
    SavingsRow stored = co_await insertOwnRow<SavingsRow, SavingsTable>(backend_, std::move(row));
    registry_.changes().wrote(kSavings);
    co_return stored;
}

QCoro::Task<DebtRow> GoalRepository::insertDebt(QJsonObject row) {
    DebtRow stored = co_await insertOwnRow<DebtRow, DebtTable>(backend_, std::move(row));
    registry_.changes().wrote(kDebt);
    co_return stored;
}

QCoro::Task<void> GoalRepository::updateSavings(qint64 id, QJsonObject columns) {
    co_await updateRow<SavingsTable>(backend_, id, std::move(columns));
    registry_.changes().wrote(kSavings);
}

QCoro::Task<void> GoalRepository::updateDebt(qint64 id, QJsonObject columns) {
    co_await updateRow<DebtTable>(backend_, id, std::move(columns));
    registry_.changes().wrote(kDebt);
}

// Sets the flag and the time together, so a reopened debt keeps no old completion time. With
// cleared false and a time given, completed_at is still written as null; with cleared true and no
// time it is null as well.
QCoro::Task<void> GoalRepository::setDebtCompletion(qint64 id, bool cleared, std::optional<QDateTime> completedAt) {
    QJsonObject columns;
    columns.insert(QStringLiteral("completed"), cleared);
    columns.insert(QStringLiteral("completed_at"),
                   cleared && completedAt ? supaSerialize(completedAt->toUTC()) : QJsonValue(QJsonValue::Null));
    // Goes through updateDebt, which also makes the announcement.
    co_await updateDebt(id, std::move(columns));
}

// Stores the loan and, when a movement is given, the transaction linked to it. Either both remain
// or the loan is taken back and the movement's error is thrown; should taking it back fail too,
// that goes to the log.
QCoro::Task<LoanRow> GoalRepository::createLoan(QJsonObject loan, std::optional<QJsonObject> movement) {
    const LoanRow stored = co_await insertOwnRow<LoanRow, LoanTable>(backend_, std::move(loan));
    registry_.changes().wrote(kLoan);
    if (!movement) co_return stored;
    const qint64 id = stored.id();
    QJsonObject row = *movement;
    // The link can be set only now, since the loan's id comes with the backend's reply. The
    // caller's movement is copied and left unchanged.
    row.insert(QStringLiteral("linking_loan_id"), id);
    std::exception_ptr failure;
    try {
        co_await registry_.input().insertConfirmed(row);
        // Reached only when the insert has returned, so a failed movement is not counted.
        DovraAnalytics::transactionRowAdded(kLoan, row);
    } catch (...) {
        // Kept for later because the deletion below has to be awaited, which a catch handler does
        // not allow.
        failure = std::current_exception();
    }
    if (!failure) co_return stored;
    QList<qint64> created;
    created.append(id);
    try {
        // The ordinary delete also drops local copies of transactions that name this loan, and
        // announces the loan change a second time.
        co_await deleteGoals(LinkedGoal::Loan, created);
    } catch (const std::exception& e) {
        // The movement's failure is the one the user hears of; this one is for the log.
        logLine(QStringLiteral("[GoalRepository]"),
                QStringLiteral("taking back loan %1 failed: %2").arg(id).arg(QString::fromUtf8(e.what())));
    }
    std::rethrow_exception(failure);
}

QCoro::Task<void> GoalRepository::updateLoan(qint64 loanId, QJsonObject columns, std::optional<QJsonObject> movementChanges) {
    co_await updateRow<LoanTable>(backend_, loanId, std::move(columns));
    registry_.changes().wrote(kLoan);
    // No movement changes, or an empty set of them, leaves the linked transactions untouched.
    if (!movementChanges || movementChanges->isEmpty()) co_return;
    // Matches by link and not by transaction id, so the changes reach whatever transactions carry
    // this loan in linking_loan_id.
    co_await registry_.input().updateConfirmedWhere(matchOf(QStringLiteral("linking_loan_id"), loanId), *movementChanges);
}

QCoro::Task<void> GoalRepository::insertLoanPayment(QJsonObject row) {
    co_await registry_.input().insertConfirmed(row);
    DovraAnalytics::transactionRowAdded(QStringLiteral("loan_payment"), row);
}

QCoro::Task<void> GoalRepository::updateLoanPayment(qint64 paymentId, QJsonObject columns) {
    co_await registry_.input().updateConfirmedWhere(matchOf(QStringLiteral("id"), paymentId), columns);
}

QCoro::Task<void> GoalRepository::deleteLoanPayment(qint64 paymentId) {
    co_await registry_.input().deleteConfirmedWhere(matchOf(QStringLiteral("id"), paymentId));
}

// Deletes goals of one kind, then the local copies of their transactions. For debts 4 and 9 the
// backend deletes both rows, and then local copies go whose debt_id or linking_debt_id is 4 or 9.
// An empty list does nothing, not even an announcement.
QCoro::Task<void> GoalRepository::deleteGoals(LinkedGoal kind, QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    QList<QJsonValue> idValues;
    QJsonArray idArray;
    // The same ids in two forms: a list of values for the backend filter and a JSON array for the
    // local match.
    for (qint64 id : ids) {
        idValues.append(id);
        idArray.append(id);
    }
    QString table;
    switch (kind) {
    case LinkedGoal::Savings:
        table = kSavings;
        co_await deleteByIds<SavingsTable>(backend_, idValues);
        break;
    case LinkedGoal::Debt:
        table = kDebt;
        co_await deleteByIds<DebtTable>(backend_, idValues);
        break;
    case LinkedGoal::Loan:
        table = kLoan;
        co_await deleteByIds<LoanTable>(backend_, idValues);
        break;
    }
    InputRepository& input = registry_.input();
    // Two separate passes, because the entries of one match are joined with AND: a transaction
    // that carries only one of the two columns would be missed by a combined match.
    for (const QString& column : {table + QStringLiteral("_id"), QStringLiteral("linking_") + table + QStringLiteral("_id")}) {
        QJsonObject match;
        match.insert(column, idArray);
        co_await input.forgetLocalCopiesWhere(std::move(match));
    }
    registry_.changes().wrote(table);
}
