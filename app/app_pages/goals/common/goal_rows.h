#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

// The goal rows as the shared goal states keep them (their columns), and the selected
// ids of the kinds named by a number.
template <typename Row>
QList<QJsonObject> rowObjects(const QList<Row>& rows) {
    QList<QJsonObject> objects;
    objects.reserve(rows.size());
    for (const Row& row : rows) objects.append(row.data());
    return objects;
}

inline QList<qint64> rowIds(const QStringList& keys) {
    QList<qint64> ids;
    for (const QString& key : keys) ids.append(key.toLongLong());
    return ids;
}
