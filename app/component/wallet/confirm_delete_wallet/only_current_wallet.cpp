/*
 * Makes the row's wallet current, then narrows the selection to it.
 */
#include "component/wallet/confirm_delete_wallet/only_current_wallet.h"

#include "app_state.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"

void makeOnlyCurrentWallet(const WalletViewWithMembersRow& row) {
    makeCurrentWallet(WalletWithMembersRow(row.data()));
    FFAppState& state = FFAppState::instance();
    // Id and name are read back from the state, so makeCurrentWallet() has to run first.
    state.setSelectedWallets({state.currentWalletId()}, {state.currentWalletName()});
}
