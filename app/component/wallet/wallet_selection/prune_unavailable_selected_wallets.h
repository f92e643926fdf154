#pragma once

#include <QList>

// In multiple-wallet mode, drops the selected wallets that are no longer available,
// but only while the current wallet itself is still available; otherwise the
// selection stays as it is (the caller then picks a wallet anew).
void pruneUnavailableSelectedWallets(const QList<qint64>& availableIds);
