#pragma once

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

// Keeps each feature request's votes in step with its vote rows: a row made adds one, a
// row removed takes one away (never below 0); a row is never moved to another request
// (the REST service refuses that). Triggers do it, whoever writes, in the write's own
// transaction, so votes cast at the same moment all count and no client ever writes the
// number. Nothing is made when the described schema lacks the columns.
void createFeatureVoteTriggers(SqliteConnection& db, const SchemaCatalog& catalog);
