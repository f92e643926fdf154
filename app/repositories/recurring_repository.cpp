/*
 * Reads and writes recurring definitions on the backend, each request narrowed by a single
 * equality filter on a wallet or a definition id. Reads use either the table or its view; writes
 * go to the table alone. No method gives notice of a write, so callers have to query again to see
 * the result.
 */
#include "repositories/recurring_repository.h"

#include "repositories/repository_registry.h"

#include "repositories/row_owner.h"

namespace {

// Shared by all the filters here; the query is moved through, so callers must go on with the
// returned one.
PostgrestQuery byColumn(PostgrestQuery query, const QString& column, qint64 value) {
    return query.eq(column, value);
}

}  // namespace

// Both names have to be on the registry's backend-only list, or the constructor throws.
RecurringRepository::RecurringRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({QStringLiteral("recurring_transactions"), QStringLiteral("recurring_transactions_view")})) {}

QCoro::Task<QList<RecurringTransactionsViewRow>> RecurringRepository::queryViewForWallet(qint64 walletId) {
    // The wallet id is captured by value, so the filter does not depend on this call's parameters
    // when it runs.
    RecurringTransactionsViewTable::ApplyQuery filter = [walletId](PostgrestQuery query) {
        return byColumn(std::move(query), QStringLiteral("wallet_id"), walletId);
    };
    co_return co_await backend_.table<RecurringTransactionsViewTable>().queryRows(std::move(filter));
}

QCoro::Task<QList<RecurringTransactionsRow>> RecurringRepository::queryForWallet(qint64 walletId) {
    RecurringTransactionsTable::ApplyQuery filter = [walletId](PostgrestQuery query) {
        return byColumn(std::move(query), QStringLiteral("wallet_id"), walletId);
    };
    co_return co_await backend_.table<RecurringTransactionsTable>().queryRows(std::move(filter));
}

QCoro::Task<std::optional<RecurringTransactionsRow>> RecurringRepository::queryById(qint64 id) {
    RecurringTransactionsTable::ApplyQuery filter = [id](PostgrestQuery query) {
        return byColumn(std::move(query), QStringLiteral("id"), id);
    };
    const QList<RecurringTransactionsRow> rows = co_await backend_.table<RecurringTransactionsTable>().queryRows(std::move(filter));
    // An unknown id is a normal answer, given as nullopt; only a failed request throws.
    if (rows.isEmpty()) co_return std::nullopt;
    co_return rows.first();
}

QCoro::Task<void> RecurringRepository::insert(QJsonObject values) {
    // The owner is put into the values before they are sent, so callers need not supply it.
    co_await backend_.table<RecurringTransactionsTable>().insert(withSignedInOwner(std::move(values)));
}

QCoro::Task<void> RecurringRepository::update(qint64 id, QJsonObject changes) {
    RecurringTransactionsTable::ApplyQuery match = [id](PostgrestQuery query) {
        return byColumn(std::move(query), QStringLiteral("id"), id);
    };
    // Only the columns present in changes are sent, for the row with this id.
    co_await backend_.table<RecurringTransactionsTable>().update(changes, std::move(match));
}

QCoro::Task<void> RecurringRepository::remove(qint64 id) {
    RecurringTransactionsTable::ApplyQuery match = [id](PostgrestQuery query) {
        return byColumn(std::move(query), QStringLiteral("id"), id);
    };
    co_await backend_.table<RecurringTransactionsTable>().delete_(std::move(match));
}
