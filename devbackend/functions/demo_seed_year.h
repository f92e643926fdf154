#pragma once

#include <QString>
#include <vector>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// A year of the demo user's entries of both types before this month in the main
// wallet (categoryIds in the demo seed's order), and a euro wallet with categories and
// entries of its own, this month's among them, so that combined totals have two
// currencies to bring together.
void addDemoYear(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 mainWalletId,
                 const std::vector<qint64>& categoryIds, const QString& iconBase);

}  // namespace DemoSeed
