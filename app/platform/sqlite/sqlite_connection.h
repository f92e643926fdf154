#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/sqlite/typed_rows.h"

struct sqlite3;
struct sqlite3_stmt;

// An SQLite failure with the engine's result code and message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// One prepared statement; finalized when it goes out of scope.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds values to the "?" placeholders in order: null, bool (as 1/0), whole
    // numbers, reals, texts; anything else is bound as its text form.
    void bindAll(const QVariantList& args);
    bool step();  // true while a row is available
    void reset();
    int columnCount() const;
    QString columnName(int i) const;
    QJsonValue columnValue(int i) const;
    QJsonObject row() const;
    // Every remaining row, typed; each text that repeats the row before it in its
    // column is that row's text again.
    TypedRows typedRows();

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    // Each row's keys with their column, in key order, made at the first row: an object
    // filled in key order only appends, and the names are made once per statement.
    mutable std::vector<std::pair<QString, int>> rowKeys_;
    mutable QJsonObject rowTemplate_;
};

// A connection to one database file, closed on destruction. Not thread-safe: use it
// from the thread that owns it.
class SqliteConnection {
public:
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const QString& sql);  // one or more statements, no arguments
    void execute(const QString& sql, const QVariantList& args = {});
    QList<QJsonObject> query(const QString& sql, const QVariantList& args = {});
    TypedRows queryTyped(const QString& sql, const QVariantList& args = {});
    qint64 lastInsertRowId() const;
    int changes() const;
    bool inTransaction() const;

    // Runs fn inside BEGIN IMMEDIATE ... COMMIT; rolls back and rethrows on error.
    void transaction(const std::function<void()>& fn);

    // The tables a statement reads, as the engine resolves it (views expanded).
    QStringList tablesReadBy(const QString& sql);

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};
