/*
 * Reads bank_connection with three filters of differing strictness and writes nothing.
 * liveForWallet takes connections in any status but revoked once their grant is settled, while
 * activeForWallets and hasActive accept the status "active" alone.
 */
#include "repositories/bank_connection_repository.h"

#include "repositories/repository_registry.h"

BankConnectionRepository::BankConnectionRepository(RepositoryRegistry&)
    : backend_(RepositoryRegistry::backendSourceFor({QStringLiteral("bank_connection")})) {}

QCoro::Task<QList<BankConnectionRow>> BankConnectionRepository::liveForWallet(qint64 walletId) {
    BankConnectionTable::ApplyQuery live = [walletId](PostgrestQuery q) {
        // The star is PostgREST's wildcard, so "pending:*" matches any grant_id with that prefix.
        // A null grant_id needs no filter of its own: in SQL, NOT LIKE on null gives null, and the
        // row is dropped.
        return q.eq(QStringLiteral("wallet_id"), walletId)
            .neq(QStringLiteral("status"), QStringLiteral("revoked"))
            .not_(QStringLiteral("grant_id"), QStringLiteral("like"), QStringLiteral("pending:*"))
            .not_(QStringLiteral("grant_id"), QStringLiteral("like"), QStringLiteral("exchanged:*"))
            .order(QStringLiteral("created_at"), false);
    };
    co_return co_await backend_.table<BankConnectionTable>().queryRows(std::move(live));
}

QCoro::Task<QList<BankConnectionRow>> BankConnectionRepository::activeForWallets(QList<qint64> walletIds) {
    QList<QJsonValue> ids;
    for (const qint64 id : walletIds) ids.append(id);
    BankConnectionTable::ApplyQuery active = [ids](PostgrestQuery q) {
        return q.inFilter(QStringLiteral("wallet_id"), ids).eq(QStringLiteral("status"), QStringLiteral("active"));
    };
    co_return co_await backend_.table<BankConnectionTable>().queryRows(std::move(active));
}

QCoro::Task<bool> BankConnectionRepository::hasActive(QString userId) {
    BankConnectionTable::ApplyQuery active = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).eq(QStringLiteral("status"), QStringLiteral("active"));
    };
    // One row is enough to answer yes, so the request is limited to 1 however many connections are
    // active.
    const QList<BankConnectionRow> rows = co_await backend_.table<BankConnectionTable>().queryRows(std::move(active), 1);
    co_return !rows.isEmpty();
}
