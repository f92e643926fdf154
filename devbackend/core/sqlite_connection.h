#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A value bound to or read from a statement.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqliteError : std::runtime_error {
    SqliteError(int code, int extendedCode, const std::string& message)
        : std::runtime_error(message), code(code), extendedCode(extendedCode) {}
    int code;
    int extendedCode;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int index, const SqlValue& value);  // 1-based
    void bindAll(const std::vector<SqlValue>& values);
    // Advances to the next row; false when done. Throws SqliteError on failure.
    bool step();
    int columnCount() const;
    std::string columnName(int index) const;
    SqlValue column(int index) const;
    void reset();
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteConnection {
public:
    // How long a statement waits for another connection's lock before it fails.
    static constexpr int kBusyTimeoutMs = 10000;

    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const std::string& sql);
    // Runs a statement and gives every row; the column names go to names when given.
    std::vector<std::vector<SqlValue>> query(const std::string& sql, const std::vector<SqlValue>& binds = {},
                                             std::vector<std::string>* names = nullptr);
    void run(const std::string& sql, const std::vector<SqlValue>& binds = {});
    std::int64_t lastInsertRowId() const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back unless committed. Taking the write lock up
// front avoids the deadlock of two readers both trying to upgrade.
class WriteTransaction {
public:
    explicit WriteTransaction(SqliteConnection& db);
    ~WriteTransaction();
    void commit();

private:
    SqliteConnection& db_;
    bool done_ = false;
};
