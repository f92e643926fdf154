#pragma once

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// The catalogue of feature requests: four open ones (two of them "Planned", with 1 and
// 0 votes, one "In progress" and one "Under review") and two completed ones, each with
// its title, description and status in every language column.
void addDemoFeatureRequests(SqliteConnection& conn, const SchemaCatalog& catalog);

}  // namespace DemoSeed
