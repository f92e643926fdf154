#pragma once

#include <QList>

#include "backend/schema/structs/wallet_data_struct.h"

// The list arithmetic of a drop in the wallet order: moves the item at oldIndex to
// newIndex, where newIndex counts the dragged item's old place (dropping A below C in
// A, B, C, D is (0, 3)). Reorders `list` in place and gives a fresh copy with ids (0
// when unset), names (empty when unset) and sequences renumbered 0 to n-1. An index
// outside the list leaves the order as it is.
QList<WalletDataStruct> reorderWallets(QList<WalletDataStruct>& list, int oldIndex, int newIndex);

// The list as it stands, with ids, names and sequences 0 to n-1 in its order.
QList<WalletDataStruct> renumberWallets(const QList<WalletDataStruct>& list);
