/*
 * Turns a schema into the SQLite statements that build it: the bookkeeping tables first, then for
 * each synced table its columns, indexes and three triggers that copy row changes into ps_crud.
 * rowJson writes the expression with which a trigger snapshots a row. The triggers call
 * ps_capture() and ps_tx(), which SQLite does not have built in, so a connection must register
 * both before it writes to a synced table. The statements must run in list order, since indexes
 * and triggers name a table created just before them.
 */
#include "platform/sync_client/sync_schema.h"

QString quoteIdentifier(const QString& name) {
    QString escaped = name;
    // Doubling comes before the outer quotes are added, or those would be doubled too.
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool SyncTable::hasColumn(const QString& column) const {
    // The id column is implied: createStatements adds it itself, so columns should not list it.
    // Names are compared case-sensitively here, unlike in SQLite.
    if (column == QLatin1String("id")) return true;
    for (const auto& c : columns)
        if (c.name == column) return true;
    return false;
}

// The result points into tables, so it is valid only while the schema lives and that list is
// unchanged; an unknown name gives null.
const SyncTable* SyncSchema::table(const QString& name) const {
    for (const auto& t : tables)
        if (t.name == name) return &t;
    return nullptr;
}

QStringList SyncSchema::tableNames() const {
    QStringList names;
    for (const auto& t : tables) names << t.name;
    return names;
}

namespace {

QString sqlType(SyncColumnType type) {
    switch (type) {
    case SyncColumnType::Integer: return QStringLiteral("INTEGER");
    case SyncColumnType::Real: return QStringLiteral("REAL");
    case SyncColumnType::Text: break;
    }
    return QStringLiteral("TEXT");
}

// json_object('id', X.id, 'col', X.col, ...) over every column of the table.
QString rowJson(const SyncTable& table, const QString& alias) {
    QStringList parts{QStringLiteral("'id'"), alias + QStringLiteral(".id")};
    for (const auto& c : table.columns) {
        QString literal = c.name;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        // Each name is used twice with different escaping, as a string literal for the JSON key
        // and as an identifier for the value: title with alias NEW adds 'title', NEW."title".
        parts << QLatin1Char('\'') + literal + QLatin1Char('\'') << alias + QLatin1Char('.') + quoteIdentifier(c.name);
    }
    return QStringLiteral("json_object(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

QStringList SyncSchema::createStatements() const {
    QStringList out;
    // AUTOINCREMENT keeps a seq from being reused after its row is deleted, so later entries
    // always sort after earlier ones.
    out << QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ps_crud (seq INTEGER PRIMARY KEY AUTOINCREMENT, tx_id INTEGER NOT NULL, "
        "op TEXT NOT NULL, table_name TEXT NOT NULL, row_id TEXT NOT NULL, data TEXT, old_data TEXT)");
    out << QStringLiteral("CREATE TABLE IF NOT EXISTS ps_kv (key TEXT PRIMARY KEY NOT NULL, value TEXT)");
    // Queued entries the backend refused for good, with the refusal: kept, never uploaded.
    out << QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ps_crud_set_aside (seq INTEGER PRIMARY KEY, tx_id INTEGER NOT NULL, "
        "op TEXT NOT NULL, table_name TEXT NOT NULL, row_id TEXT NOT NULL, data TEXT, old_data TEXT, "
        "error TEXT NOT NULL, set_aside_at TEXT NOT NULL)");
    for (const auto& t : tables) {
        const QString name = quoteIdentifier(t.name);
        QStringList columns{QStringLiteral("id TEXT PRIMARY KEY NOT NULL")};
        for (const auto& c : t.columns) columns << quoteIdentifier(c.name) + QLatin1Char(' ') + sqlType(c.type);
        // Both values go into one arg call, so a %2 inside a table name is not taken for a
        // placeholder.
        out << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(name, columns.join(QStringLiteral(", ")));
        for (const auto& index : t.indexes) {
            QStringList cols;
            for (const auto& c : index.columns)
                cols << quoteIdentifier(c.name) + (c.descending ? QStringLiteral(" DESC") : QString());
            out << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(quoteIdentifier(index.name), name, cols.join(QStringLiteral(", ")));
        }
        // Triggers record every local write for upload unless the client is applying
        // downloaded rows or a mirror of a backend write (ps_capture() is then 0).
        const QString trigger = QStringLiteral("ps_%1_").arg(t.name);
        const QString tableLiteral = QLatin1Char('\'') + QString(t.name).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        // Dropped and created anew on each run, because the trigger body spells out the columns
        // and an existing trigger would keep an older list.
        out << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoteIdentifier(trigger + QStringLiteral("insert")));
        out << QStringLiteral(
                   "CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN ps_capture() BEGIN "
                   "INSERT INTO ps_crud (tx_id, op, table_name, row_id, data) VALUES (ps_tx(), 'PUT', %3, NEW.id, %4); END")
                   .arg(quoteIdentifier(trigger + QStringLiteral("insert")), name, tableLiteral, rowJson(t, QStringLiteral("NEW")));
        out << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoteIdentifier(trigger + QStringLiteral("update")));
        // Fires for each updated row, even if no value changed. Both snapshots hold the whole row,
        // so changing title from a to b stores every column twice, and the difference shows only
        // by comparing data with old_data.
        out << QStringLiteral(
                   "CREATE TRIGGER %1 AFTER UPDATE ON %2 WHEN ps_capture() BEGIN "
                   "INSERT INTO ps_crud (tx_id, op, table_name, row_id, data, old_data) "
                   "VALUES (ps_tx(), 'PATCH', %3, NEW.id, %4, %5); END")
                   .arg(quoteIdentifier(trigger + QStringLiteral("update")), name, tableLiteral,
                        rowJson(t, QStringLiteral("NEW")), rowJson(t, QStringLiteral("OLD")));
        out << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoteIdentifier(trigger + QStringLiteral("delete")));
        // A deleted row has no NEW, so the id comes from OLD, and data and old_data stay NULL.
        out << QStringLiteral(
                   "CREATE TRIGGER %1 AFTER DELETE ON %2 WHEN ps_capture() BEGIN "
                   "INSERT INTO ps_crud (tx_id, op, table_name, row_id) VALUES (ps_tx(), 'DELETE', %3, OLD.id); END")
                   .arg(quoteIdentifier(trigger + QStringLiteral("delete")), name, tableLiteral);
    }
    return out;
}
