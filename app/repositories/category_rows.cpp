/*
 * Gives local rows the backend's shape; a row without a server_id comes out without an id.
 */
#include "repositories/category_rows.h"

QJsonObject backendShapedLocalRow(const QJsonObject& row, const QStringList& columns) {
    QJsonObject out;
    const QJsonValue serverId = row.value(QStringLiteral("server_id"));
    if (!serverId.isNull() && !serverId.isUndefined()) out.insert(QStringLiteral("id"), serverId);
    // columns must not name "id", or the local text would replace the id set above.
    for (const QString& column : columns) {
        if (row.contains(column)) out.insert(column, row.value(column));
    }
    return out;
}

QString localIdText(const QJsonValue& backendId) { return QString::number(backendId.toInteger()); }
