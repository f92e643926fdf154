#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// The rewards of the demo user: a streak of logging days that goes on today, a one-off
// goal reached a month ago, its award stored and not yet celebrated, and the counters.
void addDemoRewards(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId);

}  // namespace DemoSeed
