#pragma once

#include "backend/supabase/database/tables/wallet_with_members.h"

// The wallet becomes the current one (id, name, currency, type, credit limit and a
// card's due day), and its currency the selection's.
void makeCurrentWallet(const WalletWithMembersRow& row);
