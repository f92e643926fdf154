/*
 * Builds the insert row for an invitation into the app state's current wallet, and finds or
 * creates the signed-in user's own one. The lookup reads the open invitations first and falls back
 * to an insert.
 */
#include "component/wallet/wallet_invite_link/current_wallet_invite.h"

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_invite_repository.h"

QJsonObject currentWalletInviteRow(const QString& userName) {
    const FFAppState& state = FFAppState::instance();
    QJsonObject row;
    row.insert(QStringLiteral("wallet_id"), state.currentWalletId());
    row.insert(QStringLiteral("is_active"), true);
    row.insert(QStringLiteral("wallet_name"), state.currentWalletName());
    row.insert(QStringLiteral("user_name"), userName.isEmpty() ? QJsonValue() : QJsonValue(userName));
    return row;
}

QCoro::Task<WalletInvitesRow> ownCurrentWalletInvite(QString userName) {
    WalletInviteRepository& invites = RepositoryRegistry::instance().walletInvites();
    const qint64 walletId = FFAppState::instance().currentWalletId();
    const QString userId = signedInUserId();
    const QList<WalletInvitesRow> open = co_await invites.queryActiveInvites(walletId);
    // Invitations opened by other users are passed over. With rows from users B, A and A, and A
    // signed in, the second row is returned and nothing is written.
    for (const WalletInvitesRow& invite : open)
        if (invite.getField<QString>(QStringLiteral("user_id")) == userId) co_return invite;
    co_return co_await invites.insertInvite(currentWalletInviteRow(userName));
}
