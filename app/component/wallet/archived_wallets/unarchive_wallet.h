#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Brings the wallet back into the signed-in user's lists: "is_archived" false on their
// own membership. True when written; a failure is logged under the tag.
QCoro::Task<bool> unarchiveWallet(qint64 walletId, QString tag);
