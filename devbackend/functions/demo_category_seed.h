#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// Categories and subcategories of the demo user's second wallet ("Card"), none of them
// in the main wallet, so copying categories between the two has something to show.
// Their titles are the Card's alone (tests look the demo user's categories up by
// title), but for the Uncategorised pair that every wallet has.
void addDemoCardCategories(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                           const QString& iconBase);

}  // namespace DemoSeed
