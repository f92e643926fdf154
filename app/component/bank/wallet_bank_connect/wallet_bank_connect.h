#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

// Opens a wallet's bank connect sheet and completes when it has closed (at once when
// nothing was shown). A wallet without a connection goes to the bank's page first and
// gets the sheet only with accounts in hand; a closed page ends everything without a
// sheet or a message. One opening at a time in the process: a second call while one
// runs does nothing. `onLoading` is true while the sheet is being prepared. Errors are
// told to the user, never passed on.
QCoro::Task<void> showWalletBankConnect(qint64 walletId, QString walletName = {},
                                        std::function<void(bool loading)> onLoading = {});

// True while an opening runs, from its start until its sheet closes.
bool walletBankConnectOpening();
