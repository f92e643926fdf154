#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/savings.h"

class RepositoryRegistry;

// The writes of the records that movement rows point at and that live on the backend
// only: the savings goals' rows, and the delete of whole goals, debts and loans with
// the movements that belong to them. Their reads are the goal repository's. Each call
// throws on failure.
class LinkedRecordRepository {
public:
    explicit LinkedRecordRepository(RepositoryRegistry& registry);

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
