#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "kivo/util/stream.h"

// Where the wallet view with its memberships is read: the local database or the
// backend.
class WalletSource {
public:
    using Rows = QList<WalletViewWithMembersRow>;
    virtual ~WalletSource() = default;

    // The user's wallets that are not to be deleted, the archived or the other ones, by
    // sequence then join date.
    virtual QCoro::Task<Rows> queryView(QString userId, bool archived) = 0;
    // At most one row of the wallet.
    virtual QCoro::Task<Rows> queryViewById(qint64 walletId) = 0;
    // The rows now and again after every change the source learns of.
    virtual Stream<Rows> watchView(QString userId, bool archived) = 0;
};
