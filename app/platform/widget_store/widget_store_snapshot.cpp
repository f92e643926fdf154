/*
 * Copies the whole key-value table into memory through a short read-only connection, then answers
 * lookups from that copy. read() opens, loads and closes; the lookups touch no database, so they
 * show the store as it was at that moment. A failed read leaves no values and does not set opened_
 * to true.
 */
#include "platform/widget_store/widget_store_snapshot.h"

#include <QFile>
#include <sqlite3.h>

#include "platform/widget_store/widget_value_text.h"

namespace {

WidgetValue columnValue(sqlite3_stmt* row, const QByteArray& type) {
    if (type == "number") return sqlite3_column_double(row, 2);
    if (type == "bool") return sqlite3_column_int(row, 2) != 0;
    // The text call comes first: it may convert the value, and the byte count then matches the
    // UTF-8 form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(row, 2));
}

// The whole table in one statement: one read sees one state of the store.
bool readAll(sqlite3* db, QHash<QString, WidgetValue>& values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        const QByteArray type(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        values.insert(key, columnValue(statement, type));
    }
    sqlite3_finalize(statement);
    // A loop ended by an error, such as a busy database, can leave some rows in values; read()
    // clears them.
    return rc == SQLITE_DONE;
}

}  // namespace

WidgetStoreSnapshot WidgetStoreSnapshot::read(const QString& folder) {
    WidgetStoreSnapshot snapshot;
    snapshot.folder_ = folder;
    const QString path = folder + QStringLiteral("/widget_store.sqlite");
    sqlite3* db = nullptr;
    // Read-only, so a missing database fails to open and is not created empty.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc == SQLITE_OK) {
        // The app may be writing this moment.
        sqlite3_busy_timeout(db, 2000);
        snapshot.opened_ = readAll(db, snapshot.values_);
        if (!snapshot.opened_) snapshot.values_.clear();
    }
    // SQLite can hand back a handle even when opening failed, so it is closed on both paths; null
    // is accepted.
    sqlite3_close_v2(db);
    return snapshot;
}

QString WidgetStoreSnapshot::pictureFolder() const { return folder_ + QStringLiteral("/home_widget"); }

WidgetValue WidgetStoreSnapshot::value(const QString& key) const { return values_.value(key); }

std::optional<QString> WidgetStoreSnapshot::text(const QString& key) const { return widgetValueText(value(key)); }

// Text that parses as a whole counts as a number: "12.5" gives 12.5, "12 kg" gives none.
std::optional<double> WidgetStoreSnapshot::number(const QString& key) const {
    const WidgetValue v = value(key);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (const auto* s = std::get_if<QString>(&v)) {
        bool ok = false;
        const double parsed = s->toDouble(&ok);
        if (ok) return parsed;
    }
    return std::nullopt;
}

// Text is not interpreted here: a stored text "true" gives none.
std::optional<bool> WidgetStoreSnapshot::boolean(const QString& key) const {
    const WidgetValue v = value(key);
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* d = std::get_if<double>(&v)) return *d != 0;
    return std::nullopt;
}
