/*
 * Passes JSON rows through an in-memory SQLite table, so their values come back as the typed read
 * gives them. The InputViewRow overload unwraps its rows to JSON and calls the other, whose
 * database lasts for that one call.
 */
#pragma once

// Rows as the local database delivers them: written into a table of an in-memory
// SQLite database and read back with the typed read the local source makes, in order.
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

#include "backend/supabase/database/tables/input_view.h"
#include "platform/sqlite/sqlite_connection.h"

inline QList<InputViewRow> asLocalDelivery(const QList<QJsonObject>& objects) {
    // The table has the union of all keys, each once in order of first sight: {id, item} and {id,
    // date} give id, item, date.
    QStringList columns;
    QSet<QString> seen;
    for (const QJsonObject& o : objects) {
        for (const QString& key : o.keys()) {
            if (!seen.contains(key)) columns << key;
            seen.insert(key);
        }
    }
    SqliteConnection db(QStringLiteral(":memory:"));
    QStringList quoted;
    QStringList placeholders;
    for (const QString& c : columns) {
        quoted << u'"' + c + u'"';
        placeholders << QStringLiteral("?");
    }
    // The columns declare no type, so SQLite applies no affinity that would convert the stored
    // values.
    db.exec(QStringLiteral("CREATE TABLE rows (%1)").arg(quoted.join(u',')));
    const QString insert =
        QStringLiteral("INSERT INTO rows (%1) VALUES (%2)").arg(quoted.join(u','), placeholders.join(u','));
    db.transaction([&] {
        for (const QJsonObject& o : objects) {
            QVariantList values;
            // A key the row lacks still adds an entry, an invalid QVariant, which keeps the values
            // aligned with the placeholders.
            for (const QString& c : columns) values << o.value(c).toVariant();
            db.execute(insert, values);
        }
    });
    const TypedRows rows = db.queryTyped(QStringLiteral("SELECT * FROM rows ORDER BY rowid"));
    QList<InputViewRow> out;
    out.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) out.append(InputViewRow(rows.at(i)));
    return out;
}

inline QList<InputViewRow> asLocalDelivery(const QList<InputViewRow>& rows) {
    QList<QJsonObject> objects;
    for (const InputViewRow& row : rows) objects.append(row.data());
    return asLocalDelivery(objects);
}
