#pragma once

#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/current_wallet_struct.h"

// The wallet a home-screen widget asks the app to add to.
namespace WidgetWallets {

// A wallet a link names, as the app's current wallet (name, currency, type, limit), and
// whether it is locked (it then opens only after the device's check).
struct LinkedWallet {
    CurrentWalletStruct current;
    bool locked = false;
};

// The wallet when it is one of the user's active wallets; none when it is unknown or
// anything failed.
QCoro::Task<std::optional<LinkedWallet>> currentWalletFor(qint64 walletId, QString userId);

}  // namespace WidgetWallets
