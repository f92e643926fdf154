#pragma once

#include <qcoro/qcorotask.h>

// Before a category write: true when the signed-in user owns the wallet. Otherwise
// shows the not-owner notice (or, when the owner cannot be asked, the write-failed
// message) and gives false. The backend refuses such writes anyway; this spares the
// user a write that cannot succeed.
QCoro::Task<bool> confirmWalletOwner(qint64 walletId);
