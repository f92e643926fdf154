#pragma once

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// After the current wallet was archived, deleted or left: the row's wallet becomes the
// current one, filled whole from its view row (id, name, currency, type, credit limit,
// due day), its currency the app's, and the only selected wallet. Persisted, without
// notifying: the pages behind read the selection again when they show.
void makeOnlyCurrentWallet(const WalletViewWithMembersRow& row);
