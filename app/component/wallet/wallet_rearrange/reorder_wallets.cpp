/*
 * Moves one entry and rebuilds the list so that each entry's sequence equals its index.
 */
#include "component/wallet/wallet_rearrange/reorder_wallets.h"

QList<WalletDataStruct> reorderWallets(QList<WalletDataStruct>& list, int oldIndex, int newIndex) {
    if (oldIndex >= 0 && oldIndex < list.size() && newIndex >= 0 && newIndex <= list.size()) {
        const WalletDataStruct moved = list.takeAt(oldIndex);
        // Taking the item out shifts the later places down by one: in A, B, C, D the drop (0, 3)
        // inserts at 2 and gives B, C, A, D.
        list.insert(oldIndex < newIndex ? newIndex - 1 : newIndex, moved);
    }
    return renumberWallets(list);
}

QList<WalletDataStruct> renumberWallets(const QList<WalletDataStruct>& list) {
    QList<WalletDataStruct> renumbered;
    renumbered.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        WalletDataStruct item;
        item.id = list[i].id();
        item.name = list[i].name();
        item.sequence = i;
        renumbered.append(item);
    }
    return renumbered;
}
