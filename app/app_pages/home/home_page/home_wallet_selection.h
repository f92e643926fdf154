#pragma once

#include <QList>

#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"

// The home page's writes of the wallet selection in the app state.

// Only the current wallet stays selected (none when it is unset).
void keepOnlyCurrentWallet();

// Whether the selection may stay as it is: a main currency, a selection, a current
// wallet, and every selected wallet still available.
bool selectionStillValid(const QList<qint64>& available);

// The selection becomes the one wallet, out of multiple-wallet mode.
void resetSelectionTo(const WalletWithMembersRow& row);
