/*
 * Repeats row writes in one local table through statements that are not queued for upload. The
 * database is fetched anew for each statement and must be open at that moment, since nothing here
 * checks or waits for it. Errors pass on to the caller.
 */
#include "repositories/local_copy_table.h"

#include "platform/sync_client/sync_database.h"
#include "platform/sync_client/sync_schema.h"
#include "repositories/local_database.h"
#include "repositories/local_sql.h"

LocalCopyTable::LocalCopyTable(LocalDatabase& database, QString table) : database_(database), table_(std::move(table)) {}

QCoro::Task<void> LocalCopyTable::replaceRow(QStringList columns, QVariantList values) {
    QStringList quoted;
    for (const QString& c : columns) quoted << quoteIdentifier(c);
    // Values are bound by position, so both lists must have the same length and order.
    co_await database_.db().executeWithoutUpload(
        QStringLiteral("INSERT OR REPLACE INTO ") + quoteIdentifier(table_) + QStringLiteral(" (") +
            quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
            sqlPlaceholders(int(columns.size()), QStringLiteral(", ")) + QLatin1Char(')'),
        values);
}

QCoro::Task<void> LocalCopyTable::updateById(QStringList allowedColumns, qint64 id, QJsonObject data) {
    auto asIs = [](const QString&, const QJsonValue& value) { return sqlArgument(value); };
    SqlAssignments set = sqlAssignments(data, allowedColumns, asIs);
    // With no allowed column in the data the SET list would be empty and the statement invalid
    // SQL.
    if (set.isEmpty()) co_return;
    // The id goes last to meet the final placeholder, as text: 42 is bound as "42".
    set.values << QString::number(id);
    co_await database_.db().executeWithoutUpload(
        QStringLiteral("UPDATE ") + quoteIdentifier(table_) + QStringLiteral(" SET ") + set.joined() +
            QStringLiteral(" WHERE id = ?"),
        set.values);
}

QCoro::Task<void> LocalCopyTable::deleteById(qint64 id) {
    co_await database_.db().executeWithoutUpload(
        QStringLiteral("DELETE FROM ") + quoteIdentifier(table_) + QStringLiteral(" WHERE id = ?"),
        sqlArgs(QString::number(id)));
}
