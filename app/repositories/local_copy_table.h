#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qcoro/qcorotask.h>

class LocalDatabase;

// The local copy of a backend table whose local id is the decimal text of the backend
// id (wallet, category, subcategory): the local sources repeat the backend's writes
// here. Copies are never uploaded.
class LocalCopyTable {
public:
    LocalCopyTable(LocalDatabase& database, QString table);

    // Stores one row as the backend returned it: the columns with their local values.
    QCoro::Task<void> replaceRow(QStringList columns, QVariantList values);
    // Sets the allowed columns of data on the row; other keys stay backend-only.
    QCoro::Task<void> updateById(QStringList allowedColumns, qint64 id, QJsonObject data);
    QCoro::Task<void> deleteById(qint64 id);

private:
    LocalDatabase& database_;
    QString table_;
};
