#pragma once

#include <qcoro/qcorotask.h>

// The wallet a home-screen widget asks the app to add to.
namespace WidgetWallets {

// Makes the wallet the app's only current wallet (multi-wallet mode off, selection,
// current wallet and display currency) when it is one of the user's active wallets.
// True when something changed; false when it already was the only current wallet, is
// unknown or unusable, or anything failed.
QCoro::Task<bool> adoptWalletForAdd(qint64 walletId);

}  // namespace WidgetWallets
