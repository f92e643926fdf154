#pragma once

#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

namespace DemoSeed {

// What the home page's cards need to show with data: a locked wallet; a credit card
// (limit 1000, due in three days) with its spending and one payment from the locked
// wallet, so 250 is owed and 750 still available; a deposit from the locked wallet
// into the demo's savings goal; and two monthly budgets on the card, one spent over
// (Dining) and one near its amount (Shopping), beside the demo's spending budget and
// income goal. The main wallet's figures stay as the rest of the demo has them.
void addDemoHomeCardsData(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                          const QString& iconBase);

}  // namespace DemoSeed
