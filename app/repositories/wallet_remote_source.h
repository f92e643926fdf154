#pragma once

#include <QJsonObject>
#include <optional>

#include "backend/supabase/database/tables/wallet.h"
#include "backend/supabase/database/tables/wallet_members.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "repositories/wallet_source.h"

class RepositoryChanges;

// Wallets on the backend: the tables wallet and wallet_members and the views
// wallet_view_with_members and wallet_with_members. A watch reads again after every
// write the repositories make to wallets. Tests derive fakes from it.
class WalletRemoteSource : public WalletSource {
public:
    explicit WalletRemoteSource(RepositoryChanges& changes);

    QCoro::Task<Rows> queryView(QString userId, bool archived) override;
    QCoro::Task<Rows> queryViewById(qint64 walletId) override;
    Stream<Rows> watchView(QString userId, bool archived) override;
    // The user's active wallets as the edit pages take them, by sequence.
    virtual QCoro::Task<QList<WalletWithMembersRow>> queryActiveWallets(QString userId);
    // The same, oldest membership first.
    virtual QCoro::Task<QList<WalletWithMembersRow>> queryJoinedWallets(QString userId);

    virtual QCoro::Task<WalletRow> insert(QJsonObject data);
    virtual QCoro::Task<void> update(qint64 walletId, QJsonObject data);
    virtual QCoro::Task<void> updateMember(QJsonObject data, QString userId, qint64 walletId);
    virtual QCoro::Task<void> removeMember(QString userId, qint64 walletId);
    // Who shares the wallet, one row per membership, oldest first.
    virtual QCoro::Task<QList<WalletWithMembersRow>> queryMembers(std::optional<qint64> walletId);
    // Every membership of the user, in all wallets.
    virtual QCoro::Task<QList<WalletMembersRow>> queryMemberships(QString userId);
    // The wallet as the member sees it.
    virtual QCoro::Task<Rows> queryViewOf(qint64 walletId, QString userId);
    virtual QCoro::Task<void> insertMember(QJsonObject data);
    // Points the linked bank accounts of the login identity at the wallet.
    virtual QCoro::Task<void> linkBankAccounts(QString loginIdentityId, QJsonObject data);
    // A row of wallet_delete_request.
    virtual QCoro::Task<void> insertDeleteRequest(QJsonObject data);

private:
    QCoro::Task<QList<WalletWithMembersRow>> activeWalletsBy(QString userId, QString orderColumn);

    RepositoryChanges& changes_;
};
