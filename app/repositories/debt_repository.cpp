#include "repositories/debt_repository.h"

#include "backend/supabase/database/supa_serialize.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

DebtRepository::DebtRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor(
          {QStringLiteral("debt"), QStringLiteral("debt_with_total"), QStringLiteral("input_debt_view")})) {}

QCoro::Task<QList<DebtWithTotalRow>> DebtRepository::queryDebtsNewestFirst(QString userId) {
    DebtWithTotalTable::ApplyQuery filter = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await backend_.table<DebtWithTotalTable>().queryRows(std::move(filter));
}

QCoro::Task<std::optional<DebtWithTotalRow>> DebtRepository::queryDebtById(qint64 id) {
    DebtWithTotalTable::ApplyQuery filter = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_return co_await backend_.table<DebtWithTotalTable>().queryMaybeRow(std::move(filter));
}

QCoro::Task<QList<InputDebtViewRow>> DebtRepository::queryRecordsOf(qint64 debtId) {
    InputDebtViewTable::ApplyQuery filter = [debtId](PostgrestQuery q) {
        return q.eq(QStringLiteral("debt_id"), debtId)
            .order(QStringLiteral("date"), false, false)
            .order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await backend_.table<InputDebtViewTable>().queryRows(std::move(filter));
}

QCoro::Task<DebtRow> DebtRepository::insertDebt(QJsonObject row) {
    DebtRow stored = co_await backend_.table<DebtTable>().insert(withSignedInOwner(std::move(row)));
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
    columns.insert(QStringLiteral("completed_at"),
                   cleared && completedAt ? supaSerialize(completedAt->toUTC()) : QJsonValue(QJsonValue::Null));
    co_await updateDebt(id, std::move(columns));
}

QCoro::Task<void> DebtRepository::deleteDebts(QList<qint64> ids) {
    co_await registry_.linkedRecords().deleteRecords(LinkedRecordRepository::RecordKind::Debt, std::move(ids));
}
