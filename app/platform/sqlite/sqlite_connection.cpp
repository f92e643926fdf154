/*
 * Wraps SQLite connections and prepared statements, turning failing result codes into SqliteError.
 * The connection's query methods prepare a statement, bind the arguments, step through the rows
 * and finalize it on return or throw. Rows come out either as JSON objects, with keys cached per
 * statement, or as typed rows that share repeated texts. A statement uses its connection's handle,
 * so it should go before the connection does.
 */
#include "platform/sqlite/sqlite_connection.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

namespace {

// The message is that of the latest call on the connection, so this has to run before any other
// call on it. Without a connection, the code's general text is used.
[[noreturn]] void fail(sqlite3* db, int code) {
    throw SqliteError(code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

}  // namespace

// Only the first statement in the text is compiled, as the tail is not asked for. If this throws,
// the destructor does not run, but SQLite has left stmt_ null, so nothing leaks.
SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db_, rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::bindAll(const QVariantList& args) {
    // SQLite would read an unbound placeholder as NULL without complaint, so a wrong count is
    // refused before anything is bound: two "?" with one argument throws "expected 2 arguments,
    // got 1".
    if (args.size() != sqlite3_bind_parameter_count(stmt_))
        throw SqliteError(SQLITE_RANGE, QStringLiteral("expected %1 arguments, got %2")
                                            .arg(sqlite3_bind_parameter_count(stmt_))
                                            .arg(args.size()));
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& v = args[i];
        // SQLite numbers placeholders from 1, so args[0] goes to index 1.
        const int index = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int(stmt_, index, v.toBool() ? 1 : 0); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(stmt_, index, v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy; the local bytes are gone before
                // the statement is stepped. The same holds for the text below.
                rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt_, index, text.constData(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK) fail(db_, rc);
    }
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, rc);
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; clearing them sets every placeholder back to NULL.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(stmt_); }

QString SqliteStatement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

// JSON has no byte type, so a blob is given as Base64 text: the bytes 1, 2, 3 read as "AQID".
QJsonValue SqliteStatement::columnValue(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return QJsonValue(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return QJsonValue(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
        // The stored bytes as they are (UTF-8, the file's encoding): asking for text
        // would first copy the value to add its terminating zero.
        return QJsonValue(QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                            sqlite3_column_bytes(stmt_, i)));
    case SQLITE_BLOB: {
        const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i));
        return QJsonValue(QString::fromLatin1(bytes.toBase64()));
    }
    default: return QJsonValue(QJsonValue::Null);
    }
}

QJsonObject SqliteStatement::row() const {
    if (rowKeys_.empty()) {
        for (int i = 0; i < columnCount(); ++i) rowKeys_.emplace_back(columnName(i), i);
        // A name that comes twice takes the later column's value.
        std::stable_sort(rowKeys_.begin(), rowKeys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Going backwards keeps the last of equal names. Columns b, a, b sort to a1, b0, b2; the
        // reverse pass keeps b2 and a1 at the end of the vector, and the erase drops what is left
        // in front.
        const auto last = std::unique(rowKeys_.rbegin(), rowKeys_.rend(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; });
        rowKeys_.erase(rowKeys_.begin(), last.base());
    }
    if (rowTemplate_.isEmpty()) {
        for (const auto& key : rowKeys_) rowTemplate_.insert(key.first, QJsonValue());
    }
    // A copy of the keys, its values set in place: no key is looked up or stored anew.
    QJsonObject out = rowTemplate_;
    // Object and rowKeys_ are walked side by side, which works only because both are in key order
    // and hold the same distinct names. A change to the sorting or to the template must keep that.
    auto value = out.begin();
    for (const auto& key : rowKeys_) {
        *value = columnValue(key.second);
        ++value;
    }
    return out;
}

// Steps the statement to its end, so a row already stepped to before the call is not included.
TypedRows SqliteStatement::typedRows() {
    const int count = columnCount();
    QStringList names;
    for (int i = 0; i < count; ++i) names << columnName(i);
    TypedRows rows(names);
    // The previous row's text bytes of each column: an equal text shares its string.
    std::vector<QByteArray> lastBytes(names.size());
    // A null string marks a column without a text so far. For "EUR", NULL, "EUR", "USD" the first
    // is decoded, the third shares its string because NULL leaves the memory alone, and "USD" is
    // decoded anew.
    std::vector<QString> lastTexts(names.size());
    while (step()) {
        std::vector<SqlValue> values(names.size());
        for (int i = 0; i < count; ++i) {
            switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER: values[i] = qint64(sqlite3_column_int64(stmt_, i)); break;
            case SQLITE_FLOAT: values[i] = sqlite3_column_double(stmt_, i); break;
            case SQLITE_TEXT: {
                // The stored bytes as they are (UTF-8, the file's encoding), as columnValue reads them.
                const QByteArrayView bytes(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                           sqlite3_column_bytes(stmt_, i));
                if (lastTexts[i].isNull() || bytes != QByteArrayView(lastBytes[i])) {
                    // A copy is needed for the comparison, as SQLite's own bytes are valid only
                    // until the next step.
                    lastBytes[i] = bytes.toByteArray();
                    // An empty text is present: never the null string.
                    lastTexts[i] = bytes.isEmpty() ? QStringLiteral("") : QString::fromUtf8(bytes);
                }
                values[i] = lastTexts[i];
                break;
            }
            case SQLITE_BLOB: values[i] = columnValue(i).toString(); break;
            // NULL leaves the value as default-constructed.
            default: break;
            }
        }
        rows.appendRow(std::move(values));
    }
    return rows;
}

SqliteConnection::SqliteConnection(const QString& path) {
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // A failed open usually still yields a handle. It holds the message, so that is read first,
    // and it must be closed here because the destructor does not run after a throwing constructor.
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, message);
    }
    // A lock held by another connection is waited for up to 5 seconds before a call fails with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);
    // Keeps codes to the primary ones: a broken unique constraint is reported as 19
    // (SQLITE_CONSTRAINT), not 2067.
    sqlite3_extended_result_codes(db_, 0);
}

// With a statement still unfinalized, the v2 form puts off the closing until that is finalized,
// instead of refusing it.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

// Stops at the first failing statement; those before it keep their effect unless a transaction is
// rolled back. The message belongs to SQLite, so it is copied before being freed.
void SqliteConnection::exec(const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

void SqliteConnection::execute(const QString& sql, const QVariantList& args) {
    SqliteStatement statement(db_, sql);
    statement.bindAll(args);
    // Rows are dropped, but stepping goes on to the end so that the statement completes.
    while (statement.step()) {
    }
}

QList<QJsonObject> SqliteConnection::query(const QString& sql, const QVariantList& args) {
    SqliteStatement statement(db_, sql);
    statement.bindAll(args);
    QList<QJsonObject> rows;
    while (statement.step()) rows.append(statement.row());
    return rows;
}

TypedRows SqliteConnection::queryTyped(const QString& sql, const QVariantList& args) {
    SqliteStatement statement(db_, sql);
    statement.bindAll(args);
    return statement.typedRows();
}

qint64 SqliteConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
int SqliteConnection::changes() const { return sqlite3_changes(db_); }
// SQLite turns autocommit off between BEGIN and the matching COMMIT or ROLLBACK.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void SqliteConnection::transaction(const std::function<void()>& fn) {
    // Takes the write lock up front, so fn does not meet a busy database at its first write. It
    // stands outside the try: a nested call fails here, and this call must not roll back the
    // transaction it found open.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        fn();
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // SQLite may already have rolled back by itself after some errors, hence the check. The
        // result is ignored so that the error from fn or COMMIT is the one rethrown.
        if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The statement is compiled but never stepped, so it has no effect and needs no arguments. While
// compiling, SQLite reports each column read to the authorizer: SELECT a.x, a.y, b.z FROM a JOIN b
// reports a twice and b once, giving [a, b].
QStringList SqliteConnection::tablesReadBy(const QString& sql) {
    QSet<QString> tables;
    auto authorizer = [](void* user, int action, const char* a, const char*, const char*, const char*) -> int {
        if (action == SQLITE_READ && a) static_cast<QSet<QString>*>(user)->insert(QString::fromUtf8(a));
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(db_, authorizer, &tables);
    try {
        SqliteStatement statement(db_, sql);
    } catch (...) {
        // The authorizer points at the local set, so it must be removed on this path as well, or
        // later statements would write into a dead object.
        sqlite3_set_authorizer(db_, nullptr, nullptr);
        throw;
    }
    sqlite3_set_authorizer(db_, nullptr, nullptr);
    QStringList out(tables.begin(), tables.end());
    // A set has no fixed order; sorting makes the result repeatable.
    out.sort();
    return out;
}
