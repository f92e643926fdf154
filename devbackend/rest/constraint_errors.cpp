/*
 * Turns constraint failures into API errors that tell a client which rule its write broke.
 * fromSqlite works from the SQLite error alone, which for a foreign key yields no more than the
 * table. The other two functions query the database to find the constraint: checkForeignKeys looks
 * for the missing target of a row's values and throws, while referencedOnDelete looks for a row
 * that still points at the given ones and returns the error to its caller.
 */
#include "rest/constraint_errors.h"

#include <QRegularExpression>

#include "core/column_values.h"
#include "core/schema_builder.h"

namespace ConstraintErrors {
namespace {

QString failedColumn(const QString& message) {
    // "UNIQUE constraint failed: input.client_uuid" -> "client_uuid"
    static const QRegularExpression re(QStringLiteral("failed: [^.]+\\.([A-Za-z0-9_]+)"));
    const auto match = re.match(message);
    // A constraint over several columns lists them all, and the first one is captured. Messages of
    // another form give an empty string.
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

ApiError fromSqlite(const SqliteError& error, const RelationInfo& relation) {
    const QString message = QString::fromUtf8(error.what());
    const QString column = failedColumn(message);
    // The extended code is needed here because the primary code is the same SQLITE_CONSTRAINT for
    // all these kinds.
    switch (error.extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
        // For a relation named input, a duplicate client_uuid gives input_client_uuid_key, and a
        // duplicate primary key gives input_pkey.
        const QString name = column == relation.primaryKey ? relation.name + "_pkey"
                                                           : relation.name + '_' + column + "_key";
        return ApiError(409, "23505", QStringLiteral("duplicate key value violates unique constraint \"%1\"").arg(name),
                        QStringLiteral("Key (%1) already exists.").arg(column));
    }
    case SQLITE_CONSTRAINT_NOTNULL:
        return ApiError(400, "23502",
                        QStringLiteral("null value in column \"%1\" of relation \"%2\" violates not-null constraint")
                            .arg(column, relation.name));
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return ApiError(409, "23503", QStringLiteral("insert or update on table \"%1\" violates foreign key constraint")
                                          .arg(relation.name));
    case SQLITE_CONSTRAINT_CHECK:
        return ApiError(400, "23514", QStringLiteral("new row for relation \"%1\" violates check constraint")
                                          .arg(relation.name));
    default:
        break;
    }
    // A lock held elsewhere is temporary, so the client gets a 503 and can retry, unlike the 500
    // below.
    if (error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED)
        return ApiError(503, "55P03", QStringLiteral("the database is busy, try again"));
    return ApiError(500, "XX000", QStringLiteral("internal error"));
}

// Runs one lookup for each foreign key the row sets and throws at the first one without a target,
// in column order.
void checkForeignKeys(SqliteConnection& db, const SchemaCatalog& catalog, const RelationInfo& relation,
                      const QJsonObject& row) {
    for (const ColumnInfo& c : relation.columns) {
        QString table, target;
        // A null key refers to nothing and passes, as in SQL. A column absent from the row is not
        // looked up either.
        if (!row.contains(c.name) || row.value(c.name).isNull()) continue;
        if (!SchemaBuilder::foreignKeyTarget(catalog, c, &table, &target)) continue;
        const RelationInfo* targetRelation = catalog.relation(table);
        // Converted by the definition of the referenced column, since the value is compared with
        // what that column stores.
        const SqlValue value = ColumnValues::fromJson(targetRelation->column(target), row.value(c.name));
        const auto found = db.query(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? LIMIT 1")
                                        .arg(table, target)
                                        .toStdString(),
                                    {value});
        if (!found.empty()) continue;
        // 17 significant digits tell any two doubles apart, and the 'g' format still shows a key
        // of 42 as 42.
        const QString shown = row.value(c.name).isString() ? row.value(c.name).toString()
                                                           : QString::number(row.value(c.name).toDouble(), 'g', 17);
        throw ApiError(409, "23503",
                       QStringLiteral("insert or update on table \"%1\" violates foreign key constraint \"%2\"")
                           .arg(relation.name, SchemaBuilder::foreignKeyName(relation.name, c.name)),
                       QStringLiteral("Key (%1)=(%2) is not present in table \"%3\".").arg(c.name, shown, table));
    }
}

// The rows must still exist when this runs, because the subquery reads their referenced values by
// rowid. rowidList becomes part of the SQL text, so it has to be a comma-separated list of rowids.
ApiError referencedOnDelete(SqliteConnection& db, const SchemaCatalog& catalog, const RelationInfo& relation,
                            const std::string& rowidList) {
    for (const RelationInfo& other : catalog.relations()) {
        if (other.isView) continue;
        for (const ColumnInfo& c : other.columns) {
            QString table, target;
            if (!SchemaBuilder::foreignKeyTarget(catalog, c, &table, &target) || table != relation.name) continue;
            const auto hit = db.query(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" IN (SELECT \"%3\" FROM \"%4\" "
                                                     "WHERE rowid IN (%5)) LIMIT 1")
                                          .arg(other.name, c.name, target, relation.name,
                                               QString::fromStdString(rowidList))
                                          .toStdString());
            if (hit.empty()) continue;
            return ApiError(409, "23503",
                            QStringLiteral("update or delete on table \"%1\" violates foreign key constraint \"%2\" on "
                                           "table \"%3\"")
                                .arg(relation.name, SchemaBuilder::foreignKeyName(other.name, c.name), other.name),
                            QStringLiteral("Key is still referenced from table \"%1\".").arg(other.name));
        }
    }
    // With no referring row found, the answer keeps the same status and code but names no
    // constraint.
    return ApiError(409, "23503", QStringLiteral("update or delete on table \"%1\" violates a foreign key constraint")
                                      .arg(relation.name));
}

}  // namespace ConstraintErrors
