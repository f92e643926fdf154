#pragma once

#include <QString>

#include "platform/sync_client/sync_schema.h"

// The tables the app keeps on the device: input, profile, category, subcategory,
// wallet and wallet_members, with their indexes.
SyncSchema localSyncSchema();

// The two local views that stand in for the backend views of the same names.
QString localInputViewSql();
QString localWalletViewWithMembersSql();
