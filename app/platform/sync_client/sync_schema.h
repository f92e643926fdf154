#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The local tables the sync client keeps, in the client's three column types.
// Every table also has a text primary key "id".
enum class SyncColumnType { Text, Integer, Real };

struct SyncColumn {
    QString name;
    SyncColumnType type = SyncColumnType::Text;
};

struct SyncIndexColumn {
    QString name;
    bool descending = false;
};

struct SyncIndex {
    QString name;
    QList<SyncIndexColumn> columns;
};

struct SyncTable {
    QString name;
    QList<SyncColumn> columns;
    QList<SyncIndex> indexes;

    bool hasColumn(const QString& column) const;
};

struct SyncSchema {
    QList<SyncTable> tables;

    const SyncTable* table(const QString& name) const;
    QStringList tableNames() const;

    // Statements that create (or complete) the tables, their indexes, the change
    // triggers that feed the upload queue, and the client's own bookkeeping tables.
    QStringList createStatements() const;
};

// Quotes an identifier for SQL ("a""b" for a"b). Only names from the schema are
// ever quoted into statements; values always travel as bound arguments.
QString quoteIdentifier(const QString& name);
