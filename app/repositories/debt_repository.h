#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/debt.h"

class RepositoryRegistry;

// The writes of the user's debts, on the backend only (online); their reads are the
// goal repository's. The repayments themselves are input rows written through the
// input repository. Each call throws on failure; writes tell the watchers of "debt".
class DebtRepository {
public:
    explicit DebtRepository(RepositoryRegistry& registry);

    // A new debt of the signed-in user; the row as stored.
    QCoro::Task<DebtRow> insertDebt(QJsonObject row);
    // Writes the columns into the debt's row.
    QCoro::Task<void> updateDebt(qint64 id, QJsonObject columns);
    // Stores whether the debt is cleared: cleared with the moment it was first found so
    // (sent as UTC, so no zone shifts it), or open with no moment.
    QCoro::Task<void> setCompletion(qint64 id, bool cleared, std::optional<QDateTime> completedAt);
    // Deletes the debts with their repayments and wallet legs in one request.
    QCoro::Task<void> deleteDebts(QList<qint64> ids);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
