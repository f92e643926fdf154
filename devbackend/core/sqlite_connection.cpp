/*
 * Wraps the SQLite C API, with SqliteError for failures and destructors that release the handles.
 * query() and run() prepare one statement, bind its values, step it to the end and finalize it,
 * while exec() takes SQL text without values. WriteTransaction issues its BEGIN, COMMIT and
 * ROLLBACK through exec(), so it covers whatever runs on that same connection in between.
 */
#include "core/sqlite_connection.h"

namespace {

// The low byte is the primary code: 2067 (SQLITE_CONSTRAINT_UNIQUE) & 0xff is 19
// (SQLITE_CONSTRAINT). SQLite keeps only the latest error per connection, so call this before
// anything else touches db.
[[noreturn]] void fail(sqlite3* db, int rc) {
    throw SqliteError(rc & 0xff, sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db, rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away before step(). The
        // explicit size keeps embedded NULs.
        rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) fail(db_, rc);
}

void SqliteStatement::bindAll(const std::vector<SqlValue>& values) {
    for (size_t i = 0; i < values.size(); ++i) bind(static_cast<int>(i + 1), values[i]);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, rc);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(stmt_); }

std::string SqliteStatement::columnName(int index) const { return sqlite3_column_name(stmt_, index); }

SqlValue SqliteStatement::column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, index);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        // Text is fetched before its length: sqlite3_column_text may convert the value, and the
        // byte count must be that of the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
    }
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the old bindings; cleared parameters read as NULL until bound again.
    sqlite3_clear_bindings(stmt_);
}

SqliteConnection::SqliteConnection(const std::string& path) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which owns the message: copy it first, then
        // close.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        sqlite3_close(db_);
        throw SqliteError(rc, rc, message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    // foreign_keys is a per-connection setting, so every new connection has to turn it on. The
    // busy timeout is already set, as switching to WAL can meet another connection's lock.
    exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

// sqlite3_close refuses while statements are still open, so each SqliteStatement must be destroyed
// before its connection.
SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw SqliteError(rc & 0xff, sqlite3_extended_errcode(db_), message);
    }
}

std::vector<std::vector<SqlValue>> SqliteConnection::query(const std::string& sql, const std::vector<SqlValue>& binds,
                                                           std::vector<std::string>* names) {
    SqliteStatement statement(db_, sql);
    statement.bindAll(binds);
    std::vector<std::vector<SqlValue>> rows;
    const int columns = statement.columnCount();
    if (names) {
        names->clear();
        for (int i = 0; i < columns; ++i) names->push_back(statement.columnName(i));
    }
    while (statement.step()) {
        std::vector<SqlValue> row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) row.push_back(statement.column(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

void SqliteConnection::run(const std::string& sql, const std::vector<SqlValue>& binds) {
    SqliteStatement statement(db_, sql);
    statement.bindAll(binds);
    // Stepping to the end completes the statement; any rows it yields are dropped.
    while (statement.step()) {
    }
}

std::int64_t SqliteConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

WriteTransaction::WriteTransaction(SqliteConnection& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

WriteTransaction::~WriteTransaction() {
    if (!done_) {
        // An exception leaving a destructor would end the process, and ROLLBACK fails if SQLite
        // has already rolled back by itself.
        try {
            db_.exec("ROLLBACK");
        } catch (const SqliteError&) {
        }
    }
}

void WriteTransaction::commit() {
    db_.exec("COMMIT");
    // Set only once COMMIT has succeeded: if it throws, say on a deferred foreign key, the
    // destructor still rolls back.
    done_ = true;
}
