#pragma once

#include <QVariantList>
#include <optional>
#include <qcoro/qcorotask.h>

// What the wallet chip row (WalletChipRow.qml) shows: one chip {id, name, chosen} per
// wallet map, in the given order; a wallet without a name reads "name".
QVariantList walletChipsOf(const QVariantList& wallets, std::optional<qint64> chosenId);

// The signed-in user's active wallets as maps, by sequence, for the chips. Throws when
// they could not be read.
QCoro::Task<QVariantList> queryActiveWalletMaps();
