#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/wallet_invites.h"

class RepositoryRegistry;

// Invitations into shared wallets, on the backend only (they are not kept locally):
// the table wallet_invites. Only a wallet's owner writes them. Every method throws
// when the request fails.
class WalletInviteRepository {
public:
    explicit WalletInviteRepository(RepositoryRegistry& registry);

    // The wallet's open invitations (none for a wallet id: those without a wallet), in
    // the backend's order.
    QCoro::Task<QList<WalletInvitesRow>> queryActiveInvites(std::optional<qint64> walletId);
    // The invitation with this id while it is open: none once it was withdrawn.
    QCoro::Task<std::optional<WalletInvitesRow>> queryActiveInvite(QString inviteId);
    // The signed-in user's invitation; the row as stored, with the id the backend made.
    QCoro::Task<WalletInvitesRow> insertInvite(QJsonObject values);
    // Withdraws every open invitation of the wallet: their links open nothing any more.
    QCoro::Task<void> revokeActiveInvites(qint64 walletId);

private:
    BackendSource backend_;
};
