#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// The savings list with both kinds of recurring goal: a weekly and a monthly goal,
// each with deposits of this period and of the one before.
void addDemoSavingsGoals(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId);

}  // namespace DemoSeed
