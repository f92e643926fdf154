#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/finverse.h"

class RepositoryRegistry;

// A wallet's direct link to an account at the bank-data service (table finverse,
// backend only): the account, the bank login's refresh token and the import mark.
// Rows are made outside the app; only their owner reads or changes them. Each call
// throws when the request fails.
class FinverseRepository {
public:
    explicit FinverseRepository(RepositoryRegistry&) {}

    // The wallet's rows, oldest first (callers use the last).
    QCoro::Task<QList<FinverseRow>> queryForWallet(qint64 walletId);
    // The user's own rows of the wallet get the bank login's new refresh token.
    QCoro::Task<void> storeRefreshToken(QString userId, qint64 walletId, QString refreshToken);
    // The import mark of the user's own rows of the wallet: when the last import ran
    // (UTC) and the bank ids already taken from that day on. Returns the rows changed.
    QCoro::Task<QList<FinverseRow>> storeMark(QString userId, qint64 walletId, QDateTime lastSyncUtc,
                                              QStringList keptIds);
};
