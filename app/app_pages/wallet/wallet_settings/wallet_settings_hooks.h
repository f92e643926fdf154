#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

class QQuickItem;

// Where the wallet settings page's pieces still to come plug in.
struct WalletSettingsHooks {
    using LoadingCallback = std::function<void(bool loading)>;

    // The bank connection flow of a wallet, which the bank sync feature brings; it
    // completes when the flow ends and throws when it cannot open. Empty until that
    // feature installs it: the bank row then says the connection is not available yet.
    std::function<QCoro::Task<void>(QQuickItem* context, qint64 walletId, QString walletName, LoadingCallback onLoading)>
        showBankConnect;

    static WalletSettingsHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
