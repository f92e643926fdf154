#pragma once

#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the statements, one after another, on the database file of a backend that is not
// running; gives the first column of the last statement's first row, if it has one. A
// statement that does not prepare fails the test.
inline QString runSqlOnFile(const QString& path, const QStringList& statements, bool readOnly = false) {
    sqlite3* db = nullptr;
    QString result;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) == SQLITE_OK) {
        for (const QString& sql : statements) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
                ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
                break;
            }
            result.clear();
            if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
                result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
    return result;
}
