#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// Wallets the wallet settings, details and order sheets have something to show with:
// a credit card (limit, amount owed, due day) and an archived wallet, each at the end
// of the user's order and with its two uncategorised entries.
void addDemoWalletSettingsData(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                               const QString& iconBase);

}  // namespace DemoSeed
