#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// Messages the demo user sent to the assistant over the last two weeks, today included,
// on days between those of the seed's entries, so the island has logged days to show.
// They belong to no wallet, so no chat lists them.
void addDemoIslandDays(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId);

}  // namespace DemoSeed
