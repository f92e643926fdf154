/*
 * Reads and writes categories as PostgREST requests. Each read, update and delete hands a table
 * object a lambda that adds filters to the query, while an insert just passes its data on. Nothing
 * is cached and no error is caught, so a failed request reaches the awaiting caller.
 */
#include "repositories/category_remote_source.h"

#include "backend/supabase/database/tables/wallet.h"

QCoro::Task<QList<CategoryRow>> CategoryRemoteSource::queryForWalletWithin(qint64 walletId, QString type, int timeoutMs) {
    ApplyQuery apply = [walletId, type, timeoutMs](PostgrestQuery q) {
        q.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("type"), type).order(QStringLiteral("created_at"), true);
        // The calls on q change it in place, so the limit can be added afterwards. Zero or a
        // negative value adds none.
        if (timeoutMs > 0) q.timeout(timeoutMs);
        return q;
    };
    co_return co_await CategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<CategoryRow>> CategoryRemoteSource::queryForWallet(qint64 walletId, QString type) {
    // Goes through the virtual method, so a derived class that overrides queryForWalletWithin
    // changes this read too.
    co_return co_await queryForWalletWithin(walletId, type, 0);
}

QCoro::Task<QList<CategoryViewRow>> CategoryRemoteSource::queryViewByIds(QList<qint64> ids) {
    QList<QJsonValue> values;
    // An empty list is not stopped here; CategoryRepository returns before asking.
    for (qint64 id : ids) values << QJsonValue(id);
    SupabaseTable<CategoryViewRow>::ApplyQuery apply = [values](PostgrestQuery q) {
        return q.inFilter(QStringLiteral("id"), values);
    };
    co_return co_await CategoryViewTable().queryRows(std::move(apply));
}

QCoro::Task<QList<CategoryViewRow>> CategoryRemoteSource::queryViewForWallet(qint64 walletId) {
    SupabaseTable<CategoryViewRow>::ApplyQuery apply = [walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId);
    };
    co_return co_await CategoryViewTable().queryRows(std::move(apply));
}

QCoro::Task<QList<CategoryRow>> CategoryRemoteSource::queryRows(ApplyQuery filter) {
    co_return co_await CategoryTable().queryRows(std::move(filter));
}

QCoro::Task<bool> CategoryRemoteSource::isWalletOwnedBy(qint64 walletId, QString userId) {
    SupabaseTable<WalletRow>::ApplyQuery owned = [walletId, userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("id"), walletId).eq(QStringLiteral("user_id"), userId);
    };
    // Both conditions must hold for one row, so an unknown wallet and another user's wallet both
    // give false.
    const QList<WalletRow> wallets = co_await WalletTable().queryRows(std::move(owned), 1);
    co_return !wallets.isEmpty();
}

QCoro::Task<CategoryRow> CategoryRemoteSource::insert(QJsonObject data) { co_return co_await CategoryTable().insert(data); }

QCoro::Task<void> CategoryRemoteSource::update(qint64 id, QJsonObject data) {
    // This filter is what confines the write to one row.
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await CategoryTable().update(data, std::move(match));
}

QCoro::Task<void> CategoryRemoteSource::remove(qint64 id) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await CategoryTable().delete_(std::move(match));
}
