/*
 * Writes savings, debt and loan rows to the backend and then announces the table's name through
 * the registry. The request comes first and throws on failure, so a write the backend refused is
 * never announced. A delete has one more step in between, in which the input repository forgets
 * its local copies of the linked transactions.
 */
#include "repositories/linked_record_repository.h"

#include <QJsonArray>

#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"
#include "backend/supabase/database/tables/debt.h"
#include "backend/supabase/database/tables/loan.h"

LinkedRecordRepository::LinkedRecordRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor({QStringLiteral("savings"), QStringLiteral("debt"), QStringLiteral("loan")})) {}

QCoro::Task<void> LinkedRecordRepository::updateSavings(qint64 id, QJsonObject columns) {
    SavingsTable::ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await backend_.table<SavingsTable>().update(columns, std::move(match));
    registry_.changes().wrote(QStringLiteral("savings"));
}

namespace {

// Deletes the table's rows whose id is one of the ids.
template <typename Table>
QCoro::Task<void> deleteByIds(const BackendSource& backend, QList<QJsonValue> ids) {
    // The ids are captured by copy, so the match owns its list however long the query holds it.
    typename Table::ApplyQuery match = [ids](PostgrestQuery q) { return q.inFilter(QStringLiteral("id"), ids); };
    co_await backend.template table<Table>().delete_(std::move(match));
}

}  // namespace

QCoro::Task<void> LinkedRecordRepository::deleteRecords(RecordKind kind, QList<qint64> ids) {
    // Returning here skips the local clean-up and the announcement too, so an empty list wakes no
    // watcher.
    if (ids.isEmpty()) co_return;
    QList<QJsonValue> idValues;
    QJsonArray idArray;
    for (qint64 id : ids) {
        idValues.append(id);
        idArray.append(id);
    }
    QString table;
    switch (kind) {
    case RecordKind::Savings:
        table = QStringLiteral("savings");
        co_await deleteByIds<SavingsTable>(backend_, idValues);
        break;
    case RecordKind::Debt:
        table = QStringLiteral("debt");
        co_await deleteByIds<DebtTable>(backend_, idValues);
        break;
    case RecordKind::Loan:
        table = QStringLiteral("loan");
        co_await deleteByIds<LoanTable>(backend_, idValues);
        break;
    }
    InputRepository& input = registry_.input();
    // For a debt the two passes match debt_id and then linking_debt_id. Each column gets its own
    // match, so a transaction is dropped when either one holds a deleted id.
    for (const QString& column : {table + QStringLiteral("_id"), QStringLiteral("linking_") + table + QStringLiteral("_id")}) {
        QJsonObject match;
        match.insert(column, idArray);
        co_await input.forgetLocalCopiesWhere(std::move(match));
    }
    registry_.changes().wrote(table);
}

QCoro::Task<SavingsRow> LinkedRecordRepository::insertSavings(QJsonObject row) {
    SavingsRow stored = co_await backend_.table<SavingsTable>().insert(withSignedInOwner(std::move(row)));
    registry_.changes().wrote(QStringLiteral("savings"));
    co_return stored;
}
