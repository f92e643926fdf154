#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One queued local change waiting for upload.
struct CrudEntry {
    enum class Op { Put, Patch, Delete };
    qint64 clientId = 0;  // position in the queue
    qint64 transactionId = 0;
    Op op = Op::Put;
    QString table;
    QString id;
    // Put: every column but id. Patch: only the columns that changed. Delete: empty.
    QJsonObject opData;
};

// The changes of one local write transaction, uploaded (or discarded) together.
struct CrudTransaction {
    qint64 transactionId = 0;
    QList<CrudEntry> crud;
};

QString crudOpName(CrudEntry::Op op);
