#pragma once

#include <QVariantList>
#include <qcoro/qcorotask.h>

class QQuickItem;

// Opens the wallet order sheet over the window that holds `context`, with the user's
// active wallets as view rows' column maps (by sequence, as the caller shows them);
// completes when the sheet closes, after which the caller shows its wallets again.
class WalletRearrangeWidget {
public:
    static QCoro::Task<void> show(QQuickItem* context, QVariantList walletList);
};
