#pragma once

#include <QJsonObject>

#include "backend/supabase/database/tables/wallet.h"
#include "repositories/local_copy_table.h"
#include "repositories/wallet_source.h"

class LocalDatabase;
class WalletRemoteSource;

// Wallets in the local database: the tables wallet (its id the decimal text of the
// backend id) and wallet_members and the view wallet_view_with_members. While the first
// download runs the local view may still be empty: the active list and a wallet by id
// are then the backend's.
class WalletLocalSource : public WalletSource {
public:
    WalletLocalSource(LocalDatabase& database, WalletRemoteSource& backend);

    QCoro::Task<Rows> queryView(QString userId, bool archived) override;
    // The signed-in user's own membership first.
    QCoro::Task<Rows> queryViewById(qint64 walletId) override;
    // An unchanged active list is not emitted again.
    Stream<Rows> watchView(QString userId, bool archived) override;

    // Copies of backend writes, never uploaded.
    QCoro::Task<void> insertCopy(WalletRow row);
    QCoro::Task<void> updateCopy(qint64 walletId, QJsonObject data);
    QCoro::Task<void> updateMemberCopy(QJsonObject data, QString userId, qint64 walletId);
    QCoro::Task<void> removeMemberCopy(QString userId, qint64 walletId);

private:
    LocalDatabase& database_;
    WalletRemoteSource& backend_;
    LocalCopyTable copies_;
};
