#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// What the move-money sheet needs to show every mode with data (the wallet in another
// currency is the euro wallet of the demo year): a savings goal, a debt, a lent and a
// borrowed loan, and a challenge the user is in (with the user's savings row behind it).
void addDemoTransferData(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                         qint64 mainWalletId);

}  // namespace DemoSeed
