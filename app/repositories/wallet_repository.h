#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "repositories/local_mirror.h"
#include "repositories/repository_registry.h"

#include "backend/supabase/database/tables/wallet.h"
#include "backend/supabase/database/tables/wallet_members.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "kivo/util/stream.h"

// Wallets and memberships: the backend tables wallet and wallet_members and the view
// wallet_view_with_members, or their local counterparts when "wallet" is local-first.
// Writes go to the backend first and are then repeated locally.
class WalletRepository {
public:
    explicit WalletRepository(RepositoryRegistry& registry);

    using Rows = QList<WalletViewWithMembersRow>;

    // The user's active wallets (not archived, not to be deleted), by sequence then
    // join date.
    QCoro::Task<Rows> queryWalletView(QString userId);
    // At most one row of the wallet: the signed-in user's own membership first.
    QCoro::Task<Rows> queryWalletViewById(qint64 walletId);
    Stream<Rows> watchWalletView(QString userId);
    // The user's active wallets as the edit pages take them, by sequence: from the
    // backend's wallet_with_members, else (offline) from the wallet view above.
    QCoro::Task<QList<WalletWithMembersRow>> queryActiveWallets(QString userId);
    Stream<Rows> watchArchivedWalletView(QString userId);

    QCoro::Task<WalletRow> insertOnlineMirrored(QJsonObject data);
    QCoro::Task<void> updateOnlineMirrored(qint64 walletId, QJsonObject data);
    QCoro::Task<void> updateMemberOnlineMirrored(QJsonObject data, QString userId, qint64 walletId);
    QCoro::Task<void> deleteMemberOnlineMirrored(QString userId, qint64 walletId);

    // Whether two lists hold the same rows, column for column, in the same order.
    static bool sameWalletList(const Rows& a, const Rows& b);
    static QString rowSignature(const WalletViewWithMembersRow& row);

private:
    bool localFirst() const;
    QCoro::Task<Rows> queryWalletViewFromServer(QString userId, bool archived);
    Stream<Rows> watchWalletViewLocal(QString userId);
    Stream<Rows> watchArchivedWalletViewLocal(QString userId);
    Stream<Rows> watchUpgradable(QString userId, bool archived);

    RepositoryContext context_;
    LocalMirror mirror_;
};
