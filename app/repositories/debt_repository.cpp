/*
 * Sends inserts and updates of debt rows to the backend and announces each one after it has been
 * stored. The completion call only builds two columns and goes through the general update, so it
 * shares that announcement. Deletion is handed on to the linked-record repository.
 */
#include "repositories/debt_repository.h"

#include "backend/supabase/database/supa_serialize.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

DebtRepository::DebtRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor({QStringLiteral("debt")})) {}

QCoro::Task<DebtRow> DebtRepository::insertDebt(QJsonObject row) {
    DebtRow stored = co_await backend_.table<DebtTable>().insert(withSignedInOwner(std::move(row)));
    // A failed insert throws out of the co_await above, so the watchers hear only of rows that
    // were stored.
    registry_.changes().wrote(QStringLiteral("debt"));
    co_return stored;
}

QCoro::Task<void> DebtRepository::updateDebt(qint64 id, QJsonObject columns) {
    DebtTable::ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await backend_.table<DebtTable>().update(columns, std::move(match));
    registry_.changes().wrote(QStringLiteral("debt"));
}

QCoro::Task<void> DebtRepository::setCompletion(qint64 id, bool cleared, std::optional<QDateTime> completedAt) {
    QJsonObject columns;
    columns.insert(QStringLiteral("completed"), cleared);
    // The null is sent rather than left out, because a column missing from an update keeps its old
    // value and a reopened debt would still show its moment.
    columns.insert(QStringLiteral("completed_at"),
                   cleared && completedAt ? supaSerialize(completedAt->toUTC()) : QJsonValue(QJsonValue::Null));
    co_await updateDebt(id, std::move(columns));
}

QCoro::Task<void> DebtRepository::deleteDebts(QList<qint64> ids) {
    co_await registry_.linkedRecords().deleteRecords(LinkedRecordRepository::RecordKind::Debt, std::move(ids));
}
