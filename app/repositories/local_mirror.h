#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <qcoro/qcorotask.h>

// Repeats a backend write that already succeeded in the local database, when the
// table is local-first and the database is open. A mirror never fails the write that
// called it: its errors are swallowed, and the local copy catches up through sync.
QCoro::Task<void> mirrorLocally(const QString& table, std::function<QCoro::Task<void>()> action);

// The mirror steps of the tables whose local id is the decimal text of the backend id
// (wallet, category, subcategory); the switch table is the table itself.
// Stores one row as the backend returned it: the columns with their local values.
QCoro::Task<void> mirrorReplaceRow(QString table, QStringList columns, QVariantList values);
// Sets the allowed columns of data on the row; other keys stay backend-only.
QCoro::Task<void> mirrorUpdateById(QString table, QStringList allowedColumns, qint64 id, QJsonObject data);
QCoro::Task<void> mirrorDeleteById(QString table, qint64 id);
