#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "kivo/util/stream.h"
#include "repositories/repository_registry.h"
#include "repositories/source_selector.h"
#include "repositories/wallet_local_source.h"
#include "repositories/wallet_remote_source.h"

// Wallets and memberships: the backend tables wallet and wallet_members and the view
// wallet_view_with_members, or their local counterparts when "wallet" is local-first.
// Writes go to the backend first and are then repeated locally. Watches stay live
// either way: on the backend they read again after every wallet write made here.
class WalletRepository {
public:
    using Rows = QList<WalletViewWithMembersRow>;

    explicit WalletRepository(RepositoryRegistry& registry);
    // With a remote source of the caller's (a test's fake).
    WalletRepository(RepositoryContext context, std::unique_ptr<WalletRemoteSource> remote);

    // The user's active wallets (not archived, not to be deleted), by sequence then
    // join date.
    QCoro::Task<Rows> queryWalletView(QString userId);
    // At most one row of the wallet: locally the signed-in user's own membership first.
    QCoro::Task<Rows> queryWalletViewById(qint64 walletId);
    Stream<Rows> watchWalletView(QString userId);
    // The user's active wallets as the edit pages take them, by sequence: from the
    // backend's wallet_with_members, else (offline) from the wallet view above.
    QCoro::Task<QList<WalletWithMembersRow>> queryActiveWallets(QString userId);
    // The user's active wallets on the backend, oldest membership first; fails offline.
    QCoro::Task<QList<WalletWithMembersRow>> queryJoinedWallets(QString userId);
    // Shown from the backend at once, without waiting for the local database.
    Stream<Rows> watchArchivedWalletView(QString userId);
    // The user's archived wallets on the backend, by sequence then join date; fails offline.
    QCoro::Task<Rows> queryArchivedWalletView(QString userId);
    // Every wallet the user still belongs to on the backend and that is not marked for
    // deletion, one row each: the active ones by sequence, then the archived ones.
    // Fails offline.
    QCoro::Task<Rows> queryRemainingWallets(QString userId);

    // A new row owned by the signed-in user, written to the backend first (the caller
    // gets its backend id), then copied locally.
    QCoro::Task<WalletRow> insert(QJsonObject data);
    QCoro::Task<void> update(qint64 walletId, QJsonObject data);
    QCoro::Task<void> updateMember(QJsonObject data, QString userId, qint64 walletId);
    QCoro::Task<void> removeMember(QString userId, qint64 walletId);
    // Asks for the wallet's deletion for all its members: marks it "to_be_deleted" (so
    // every list leaves it out at once), then adds the user's wallet_delete_request row.
    QCoro::Task<void> requestDeletion(qint64 walletId, QString userId);

    // Shared wallets, on the backend (each throws when the request fails): who shares
    // the wallet, oldest membership first; every membership of the user; the wallet
    // as the member sees it (at most one row).
    QCoro::Task<QList<WalletWithMembersRow>> queryWalletMembers(std::optional<qint64> walletId);
    QCoro::Task<QList<WalletMembersRow>> queryMemberships(QString userId);
    QCoro::Task<Rows> queryWalletViewAsMember(qint64 walletId, QString userId);
    // Joins the wallet as a plain member at that place in the user's wallet order. The
    // sync stream brings the wallet's rows to the local database.
    QCoro::Task<void> joinWallet(qint64 walletId, QString userId, qint64 sequence);
    // A new wallet takes over the bank accounts of a login identity (their rows on the
    // backend get the wallet's id and the chosen account); nothing without an identity.
    QCoro::Task<void> linkBankAccount(std::optional<QString> loginIdentityId, qint64 walletId,
                                      std::optional<QString> accountId, std::optional<QString> accountName);

    // Whether two lists hold the same rows, column for column, in the same order.
    static bool sameWalletList(const Rows& a, const Rows& b);
    static QString rowSignature(const WalletViewWithMembersRow& row);

private:
    Stream<Rows> watch(QString userId, bool archived);

    SourceSelector<WalletSource, WalletLocalSource, WalletRemoteSource> sources_;
};
