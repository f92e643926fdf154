#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// What follows deleting or leaving the current wallet, which the wallet settings page
// shows: the first wallet the user still belongs to (not marked for deletion; active
// ones first) becomes the only selected one and the settings page closes; with none
// left, first-wallet creation opens over it. A wallet the user has left is no longer
// theirs to read: with none left it stops being the current and a selected wallet
// first (a deleted one stays current until first-wallet creation replaces it). Throws
// when the read fails.
QCoro::Task<void> continueWithRemainingWallets(QString userId, std::optional<qint64> leftWalletId);
