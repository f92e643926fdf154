#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/debt.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input_debt_view.h"

class RepositoryRegistry;

// The user's debts and their repayments, on the backend only (online). Debts are read
// with their totals (debt_with_total), repayments from input_debt_view, which has
// only the records: a repayment's wallet leg is one of its wallet's transactions. The
// repayments themselves are input rows written through the input repository. Each
// call throws on failure; writes tell the watchers of "debt".
class DebtRepository {
public:
    explicit DebtRepository(RepositoryRegistry& registry);

    // The user's debts newest first (rows without a creation time last).
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsNewestFirst(QString userId);
    // One debt with its total; none when it is gone (or not the user's).
    QCoro::Task<std::optional<DebtWithTotalRow>> queryDebtById(qint64 id);
    // The debt's repayments, newest day first, then newest written first.
    QCoro::Task<QList<InputDebtViewRow>> queryRecordsOf(qint64 debtId);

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
