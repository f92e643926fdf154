#pragma once

#include <QJsonObject>

#include "core/api_error.h"
#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

// Constraint failures in the hosted backend's terms: codes 23505, 23503, 23502, 23514
// with messages that name the constraint.
namespace ConstraintErrors {

ApiError fromSqlite(const SqliteError& error, const RelationInfo& relation);
// Refuses a row whose foreign keys point at nothing, naming the constraint
// ("input_category_id_fkey"); SQLite's own message does not say which one failed.
void checkForeignKeys(SqliteConnection& db, const SchemaCatalog& catalog, const RelationInfo& relation,
                      const QJsonObject& row);
// After a delete was refused: the constraint of the first table still pointing at the rows.
ApiError referencedOnDelete(SqliteConnection& db, const SchemaCatalog& catalog, const RelationInfo& relation,
                            const std::string& rowidList);

}  // namespace ConstraintErrors
