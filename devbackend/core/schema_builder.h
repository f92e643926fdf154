#pragma once

#include <QStringList>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

// Creates (or brings up to date) the backend's SQL schema from the description: the
// tables with their keys, defaults and constraints, the views, the backend's own
// bookkeeping tables, indexes and the change log the sync stream reads.
class SchemaBuilder {
public:
    // The tables whose changes the sync stream sends.
    static const QStringList& syncedTables();

    // Applies the schema and completes the catalogue's view columns from SQLite.
    static void apply(SqliteConnection& db, SchemaCatalog& catalog);

    // "input_category_id_fkey" for input.category_id, as the hosted backend names it.
    static QString foreignKeyName(const QString& table, const QString& column);
    // The referenced table and column of a column, when it is a declared foreign key.
    static bool foreignKeyTarget(const SchemaCatalog& catalog, const ColumnInfo& column, QString* table,
                                 QString* targetColumn);
};
