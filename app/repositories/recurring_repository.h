#pragma once

#include <QJsonObject>
#include <QList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/recurring_transactions.h"
#include "backend/supabase/database/tables/recurring_transactions_view.h"

class RepositoryRegistry;

// Recurring transaction definitions, read and written on the backend (they are not
// kept locally; the backend books their occurrences, which arrive as transactions).
// Every method throws when the request fails.
class RecurringRepository {
public:
    explicit RecurringRepository(RepositoryRegistry& registry);

    // The wallet's definitions with their category's display columns, in no order.
    QCoro::Task<QList<RecurringTransactionsViewRow>> queryViewForWallet(qint64 walletId);
    // The wallet's definitions as stored, for the columns the view leaves out.
    QCoro::Task<QList<RecurringTransactionsRow>> queryForWallet(qint64 walletId);
    QCoro::Task<std::optional<RecurringTransactionsRow>> queryById(qint64 id);
    // A new definition, owned by the signed-in user.
    QCoro::Task<void> insert(QJsonObject values);
    QCoro::Task<void> update(qint64 id, QJsonObject changes);
    // Deleting a definition that is already gone succeeds.
    QCoro::Task<void> remove(qint64 id);

private:
    BackendSource backend_;
};
