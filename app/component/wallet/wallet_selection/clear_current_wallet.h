#pragma once

// No wallet is current any more: the current wallet is unset and the dollar is the
// display currency. The selected wallets are left to the caller.
void clearCurrentWallet();
