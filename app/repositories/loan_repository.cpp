/*
 * Keeps a loan row on the backend and its money movements, which are input rows, in step. The loan
 * row is written first, because a movement needs the stored loan's id to point at it. Principal
 * movements are found by linking_loan_id and repayments by their own id, while deleting goes
 * through the linked record repository, which also announces the change.
 */
#include "repositories/loan_repository.h"

#include "kivo/util/log.h"
#include "platform/analytics/dovra_analytics.h"
#include "repositories/input_repository.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

namespace {

const QString kTag = QStringLiteral("[LoanRepository]");

QJsonObject matchOf(const QString& column, qint64 value) {
    QJsonObject match;
    match.insert(column, value);
    return match;
}

}  // namespace

LoanRepository::LoanRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor({QStringLiteral("loan")})) {}

QCoro::Task<LoanRow> LoanRepository::createLoan(QJsonObject loan, std::optional<QJsonObject> movement) {
    const LoanRow stored = co_await backend_.table<LoanTable>().insert(withSignedInOwner(std::move(loan)));
    registry_.changes().wrote(QStringLiteral("loan"));
    if (!movement) co_return stored;
    // The id exists once the backend has stored the loan, so any linking_loan_id the caller put
    // into the movement is replaced here.
    const qint64 id = stored.id();
    QJsonObject row = *movement;
    row.insert(QStringLiteral("linking_loan_id"), id);
    // C++ does not allow co_await inside a catch handler, so the failure is parked here and the
    // loan is taken back after the handler has ended.
    std::exception_ptr failure;
    try {
        co_await registry_.input().insertConfirmed(row);
        DovraAnalytics::transactionRowAdded(QStringLiteral("loan"), row);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return stored;
    QList<qint64> created;
    created.append(id);
    try {
        co_await deleteLoans(created);
    } catch (const std::exception& e) {
        // The movement's failure is the one the user hears of; this one is for the log.
        logLine(kTag, QStringLiteral("taking back loan %1 failed: %2").arg(id).arg(QString::fromUtf8(e.what())));
    }
    // Rethrows the movement's failure even when the delete above failed as well, since that second
    // error went no further than the log.
    std::rethrow_exception(failure);
}

QCoro::Task<void> LoanRepository::updateLoan(qint64 loanId, QJsonObject columns, std::optional<QJsonObject> movementChanges) {
    LoanTable::ApplyQuery match = [loanId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), loanId); };
    co_await backend_.table<LoanTable>().update(columns, std::move(match));
    registry_.changes().wrote(QStringLiteral("loan"));
    // An empty set of changes counts as none, so an edit that leaves amount and direction alone
    // sends no request for the movement.
    if (!movementChanges || movementChanges->isEmpty()) co_return;
    co_await registry_.input().updateConfirmedWhere(matchOf(QStringLiteral("linking_loan_id"), loanId),
                                                   *movementChanges);
}

QCoro::Task<void> LoanRepository::deleteLoans(QList<qint64> ids) {
    co_await registry_.linkedRecords().deleteRecords(LinkedRecordRepository::RecordKind::Loan, ids);
}

QCoro::Task<void> LoanRepository::insertPayment(QJsonObject row) {
    co_await registry_.input().insertConfirmed(row);
    // Reached after a confirmed insert; a failed one throws past it and is not counted.
    DovraAnalytics::transactionRowAdded(QStringLiteral("loan_payment"), row);
}

QCoro::Task<void> LoanRepository::updatePayment(qint64 paymentId, QJsonObject columns) {
    co_await registry_.input().updateConfirmedWhere(matchOf(QStringLiteral("id"), paymentId), columns);
}

QCoro::Task<void> LoanRepository::deletePayment(qint64 paymentId) {
    co_await registry_.input().deleteConfirmedWhere(matchOf(QStringLiteral("id"), paymentId));
}
