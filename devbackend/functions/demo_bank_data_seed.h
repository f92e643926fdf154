#pragma once

#include <QString>

#include "core/database.h"
#include "core/schema_catalog.h"
#include "functions/bank_data_service.h"

namespace DemoSeed {

// The demo user's main wallet linked straight to an account at the bank-data stand-in
// that holds two weeks of postings, none of them imported yet.
void addDemoBankDataLink(Database& db, const SchemaCatalog& catalog, BankDataService& bankData);

}  // namespace DemoSeed
