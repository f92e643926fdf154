/*
 * Runs wallet reads and writes as backend requests, each built from a filter closure or a JSON
 * object that is handed to a typed table. activeWalletsBy and membershipOf hold the filters that
 * several methods share. Only watchView uses changes_: the writes here announce nothing, so the
 * caller has to report them for watches to read again, as WalletRepository does with wrote().
 */
#include "repositories/wallet_remote_source.h"

#include "backend/supabase/database/tables/finverse.h"
#include "backend/supabase/database/tables/wallet_delete_request.h"
#include "backend/supabase/database/tables/wallet_members.h"
#include "repositories/source_watches.h"

namespace {

// Selects one user's membership of one wallet for both the update and the delete. Without the user
// filter they would reach every member of the wallet. The values are captured by copy because the
// closure outlives this call.
SupabaseTable<WalletMembersRow>::ApplyQuery membershipOf(QString userId, qint64 walletId) {
    return [walletId, userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("user_id"), userId);
    };
}

}  // namespace

WalletRemoteSource::WalletRemoteSource(RepositoryChanges& changes) : changes_(changes) {}

QCoro::Task<WalletSource::Rows> WalletRemoteSource::queryView(QString userId, bool archived) {
    // Sequence decides the order and the join date only breaks ties: two wallets at sequence 3
    // appear in the order they were joined.
    SupabaseTable<WalletViewWithMembersRow>::ApplyQuery apply = [userId, archived](PostgrestQuery q) {
        q.eq(QStringLiteral("member_user_id"), userId)
            .eq(QStringLiteral("to_be_deleted"), false)
            .eq(QStringLiteral("is_archived"), archived)
            .order(QStringLiteral("sequence"), true)
            .order(QStringLiteral("join_wallet_date"), true);
        return q;
    };
    co_return co_await WalletViewWithMembersTable().queryRows(std::move(apply));
}

QCoro::Task<WalletSource::Rows> WalletRemoteSource::queryViewById(qint64 walletId) {
    SupabaseTable<WalletViewWithMembersRow>::ApplyQuery byId = [walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("id"), walletId);
    };
    // The limit matters for a shared wallet, where the view has a row per member. No order is
    // given, so which member's row arrives is up to the backend; queryViewOf picks a particular
    // one.
    co_return co_await WalletViewWithMembersTable().queryRows(std::move(byId), 1);
}

Stream<WalletSource::Rows> WalletRemoteSource::watchView(QString userId, bool archived) {
    // The closure calls back into this object each time the watch reads, so the source must
    // outlive the stream.
    std::function<QCoro::Task<Rows>()> read = [this, userId, archived] { return queryView(userId, archived); };
    return backendWatch(changes_, QStringLiteral("wallet"), std::move(read));
}

QCoro::Task<QList<WalletWithMembersRow>> WalletRemoteSource::queryActiveWallets(QString userId) {
    return activeWalletsBy(std::move(userId), QStringLiteral("sequence"));
}

QCoro::Task<QList<WalletWithMembersRow>> WalletRemoteSource::queryJoinedWallets(QString userId) {
    return activeWalletsBy(std::move(userId), QStringLiteral("join_wallet_date"));
}

// The two callers differ only in the sort column. Sorting is ascending, which puts the oldest
// membership first when it is join_wallet_date.
QCoro::Task<QList<WalletWithMembersRow>> WalletRemoteSource::activeWalletsBy(QString userId, QString orderColumn) {
    SupabaseTable<WalletWithMembersRow>::ApplyQuery filter = [userId, orderColumn](PostgrestQuery q) {
        return q.eq(QStringLiteral("member_user_id"), userId)
            .eq(QStringLiteral("to_be_deleted"), false)
            .eq(QStringLiteral("is_archived"), false)
            .order(orderColumn, true);
    };
    co_return co_await WalletWithMembersTable().queryRows(std::move(filter));
}

// Returns the row as stored, from which the caller learns the new wallet's id.
QCoro::Task<WalletRow> WalletRemoteSource::insert(QJsonObject data) { co_return co_await WalletTable().insert(data); }

QCoro::Task<void> WalletRemoteSource::update(qint64 walletId, QJsonObject data) {
    SupabaseTable<WalletRow>::ApplyQuery match = [walletId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), walletId); };
    co_await WalletTable().update(data, std::move(match));
}

QCoro::Task<void> WalletRemoteSource::updateMember(QJsonObject data, QString userId, qint64 walletId) {
    SupabaseTable<WalletMembersRow>::ApplyQuery match = membershipOf(userId, walletId);
    co_await WalletMembersTable().update(data, std::move(match));
}

// Removes only the membership row; this request does not name the wallet itself.
QCoro::Task<void> WalletRemoteSource::removeMember(QString userId, qint64 walletId) {
    SupabaseTable<WalletMembersRow>::ApplyQuery match = membershipOf(userId, walletId);
    co_await WalletMembersTable().delete_(std::move(match));
}

QCoro::Task<QList<WalletWithMembersRow>> WalletRemoteSource::queryMembers(std::optional<qint64> walletId) {
    SupabaseTable<WalletWithMembersRow>::ApplyQuery members = [walletId](PostgrestQuery q) {
        // A missing id has to be asked for with "is null", as an equality filter never matches
        // null. It must not drop the filter either, or the members of all wallets would be
        // requested.
        if (walletId) q.eq(QStringLiteral("id"), *walletId);
        else q.is(QStringLiteral("id"), QJsonValue());
        return q.order(QStringLiteral("join_wallet_date"), true);
    };
    co_return co_await WalletWithMembersTable().queryRows(std::move(members));
}

QCoro::Task<QList<WalletMembersRow>> WalletRemoteSource::queryMemberships(QString userId) {
    SupabaseTable<WalletMembersRow>::ApplyQuery own = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId);
    };
    co_return co_await WalletMembersTable().queryRows(std::move(own));
}

QCoro::Task<WalletSource::Rows> WalletRemoteSource::queryViewOf(qint64 walletId, QString userId) {
    SupabaseTable<WalletViewWithMembersRow>::ApplyQuery mine = [walletId, userId](PostgrestQuery q) {
        // Both filters together name one membership, so the result is empty when the user is not a
        // member of the wallet.
        return q.eq(QStringLiteral("id"), walletId).eq(QStringLiteral("member_user_id"), userId);
    };
    co_return co_await WalletViewWithMembersTable().queryRows(std::move(mine), 1);
}

QCoro::Task<void> WalletRemoteSource::insertMember(QJsonObject data) { co_await WalletMembersTable().insert(data); }

// The filter is the login identity alone, so every row under it gets the same data: an identity
// with three rows has all three changed.
QCoro::Task<void> WalletRemoteSource::linkBankAccounts(QString loginIdentityId, QJsonObject data) {
    SupabaseTable<FinverseRow>::ApplyQuery match = [loginIdentityId](PostgrestQuery q) {
        return q.eq(QStringLiteral("login_identity_id"), loginIdentityId);
    };
    co_await FinverseTable().update(data, std::move(match));
}

QCoro::Task<void> WalletRemoteSource::insertDeleteRequest(QJsonObject data) {
    co_await WalletDeleteRequestTable().insert(data);
}
