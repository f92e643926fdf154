#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/bank_connection.h"
#include "repositories/backend_source.h"

class RepositoryRegistry;

// The bank connections that feed wallets (table bank_connection, backend only, written
// by the backend's bank functions alone). Each call throws when the request fails.
class BankConnectionRepository {
public:
    explicit BankConnectionRepository(RepositoryRegistry&);

    // The wallet's connections the user can see and manage, newest first: not removed,
    // and past the link steps (a grant that is still "pending:" or only "exchanged:",
    // or none, is left out).
    QCoro::Task<QList<BankConnectionRow>> liveForWallet(qint64 walletId);
    // The active connections of these wallets, in no particular order.
    QCoro::Task<QList<BankConnectionRow>> activeForWallets(QList<qint64> walletIds);
    // Whether the user has an active connection in any wallet.
    QCoro::Task<bool> hasActive(QString userId);

private:
    BackendSource backend_;
};
