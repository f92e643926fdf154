#pragma once

#include <QList>
#include <QVariantList>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// What each home wallet card shows, in the list's order: {id, name (or "Wallet"),
// amountText (or "****" while hidden), selected, credit, shared, showPencil,
// showLock, wide (a "VND" wallet)}.
QVariantList walletCardEntries(const QList<WalletViewWithMembersRow>& wallets);
