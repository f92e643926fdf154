/*
 * Checks and rewrites the wallet selection held in the FFAppState singleton, where the ids and the
 * names are kept as two lists that are replaced together. Both writers empty the id list before
 * adding to it, as an add alone would leave the earlier selection in place.
 */
#include "app_pages/home/home_page/home_wallet_selection.h"

#include "app_state.h"
#include "kivo/util/value_helpers.h"

namespace {

QList<int> asInts(const QList<qint64>& ids) {
    QList<int> out;
    out.reserve(ids.size());
    for (qint64 id : ids) out.append(int(id));
    return out;
}

}  // namespace

void keepOnlyCurrentWallet() {
    FFAppState& state = FFAppState::instance();
    state.setCurrentWalletIdList({});
    state.setCurrentWalletNameList({});
    // Id 0 stands for no wallet, so both lists then stay empty.
    if (state.currentWalletId() != 0) {
        state.addToCurrentWalletIdList(state.currentWalletId());
        state.addToCurrentWalletNameList(state.currentWalletName());
    }
}

bool selectionStillValid(const QList<qint64>& available) {
    const FFAppState& state = FFAppState::instance();
    return !state.currency().code().isEmpty() && !state.currentWalletIdList().isEmpty() &&
           state.currentWalletId() != 0 &&
           !walletNotWithinAvailableList(asInts(available), asInts(state.currentWalletIdList()));
}

void resetSelectionTo(const WalletWithMembersRow& row) {
    FFAppState& state = FFAppState::instance();
    state.setCurrentWalletIdList({});
    state.setMultipleWalletMode(false);
    // A row without an id enters as 0, one without a name as an empty string.
    state.addToCurrentWalletIdList(row.id().value_or(0));
    state.setCurrentWalletNameList({row.name().value_or(QString())});
    makeCurrentWallet(row);
}
