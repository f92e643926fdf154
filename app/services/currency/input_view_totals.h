#pragma once

#include <optional>

#include "backend/supabase/database/tables/input_view.h"

// A transaction's amount as the totals add it: in the main currency while the wallets
// are viewed together.
std::optional<double> amountForTotals(const InputViewRow& row, bool walletsCombined);
