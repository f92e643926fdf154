/*
 * Trims the app state's selection to the given ids; an empty list changes nothing, since it cannot
 * contain the current wallet.
 */
#include "component/wallet/wallet_selection/prune_unavailable_selected_wallets.h"

#include "app_state.h"

void pruneUnavailableSelectedWallets(const QList<qint64>& availableIds) {
    FFAppState& state = FFAppState::instance();
    if (!state.multipleWalletMode()) return;
    if (!availableIds.contains(state.currentWalletId())) return;
    state.keepSelectedWallets(availableIds);
}
