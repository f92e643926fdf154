/*
 * Reads, adds and deletes rows of wallet_invites, always on the backend. The reads and the
 * withdrawal each build a filter closure that includes is_active = true and hand it to the typed
 * table, so rows already inactive are neither returned nor deleted.
 */
#include "repositories/wallet_invite_repository.h"

#include "repositories/repository_registry.h"

#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "repositories/row_owner.h"

namespace {

const QString kActive = QStringLiteral("is_active");

}  // namespace

WalletInviteRepository::WalletInviteRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({QStringLiteral("wallet_invites")})) {}

QCoro::Task<QList<WalletInvitesRow>> WalletInviteRepository::queryActiveInvites(std::optional<qint64> walletId) {
    SupabaseTable<WalletInvitesRow>::ApplyQuery open = [walletId](PostgrestQuery q) {
        // SQL equality never matches null, so a missing wallet id needs the "is null" filter to
        // find invitations without a wallet.
        if (walletId) q.eq(QStringLiteral("wallet_id"), *walletId);
        else q.is(QStringLiteral("wallet_id"), QJsonValue());
        return q.eq(kActive, true);
    };
    co_return co_await backend_.table<WalletInvitesTable>().queryRows(std::move(open));
}

QCoro::Task<std::optional<WalletInvitesRow>> WalletInviteRepository::queryActiveInvite(QString inviteId) {
    SupabaseTable<WalletInvitesRow>::ApplyQuery byId = [inviteId](PostgrestQuery q) {
        return q.eq(QStringLiteral("id"), inviteId).eq(kActive, true);
    };
    co_return co_await backend_.table<WalletInvitesTable>().queryMaybeRow(std::move(byId));
}

QCoro::Task<WalletInvitesRow> WalletInviteRepository::insertInvite(QJsonObject values) {
    // The owner is put on the values here, so callers need not supply it.
    co_return co_await backend_.table<WalletInvitesTable>().insert(withSignedInOwner(std::move(values)));
}

QCoro::Task<void> WalletInviteRepository::revokeActiveInvites(qint64 walletId) {
    SupabaseTable<WalletInvitesRow>::ApplyQuery open = [walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId).eq(kActive, true);
    };
    // Withdrawing deletes the rows instead of switching is_active off.
    co_await backend_.table<WalletInvitesTable>().delete_(std::move(open));
}
