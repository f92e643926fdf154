#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <qcoro/qcorotask.h>

#include "repositories/repository_registry.h"

class SyncDatabase;

// Repeats a backend write that already succeeded in the local database, when the
// repository's table is local-first and the database is open. A copy never fails the
// write that called it: its errors are swallowed, and the local copy catches up
// through sync. Copies are never uploaded.
class LocalMirror {
public:
    // table: the local table the row steps below write (its local id the decimal text
    // of the backend id: wallet, category, subcategory).
    LocalMirror(RepositoryContext context, QString table);

    QCoro::Task<void> run(std::function<QCoro::Task<void>(SyncDatabase&)> action);
    // Stores one row as the backend returned it: the columns with their local values.
    QCoro::Task<void> replaceRow(QStringList columns, QVariantList values);
    // Sets the allowed columns of data on the row; other keys stay backend-only.
    QCoro::Task<void> updateById(QStringList allowedColumns, qint64 id, QJsonObject data);
    QCoro::Task<void> deleteById(qint64 id);

private:
    RepositoryContext context_;
    QString table_;
};
