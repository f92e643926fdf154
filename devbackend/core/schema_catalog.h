#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

struct ColumnInfo {
    QString name;
    QString type;  // the backend's type name: int8, text, bool, timestamptz, _text, ...
    bool nullable = true;
    QString defaultValue;  // "identity", "now()", "gen_random_uuid()" or a SQL literal
    QString references;    // "table.column" or empty
    bool unique = false;

    bool isInteger() const;
    bool isReal() const;
    bool isBool() const;
    bool isJson() const;  // json, jsonb and arrays are kept as JSON text
    bool isTimestampTz() const;
    bool isTimestamp() const;
    bool isDate() const;
};

struct RelationInfo {
    QString name;
    bool isView = false;
    QString primaryKey;
    std::vector<ColumnInfo> columns;
    // Column lists that are unique together (besides the primary key and unique columns).
    std::vector<QStringList> uniqueTogether;

    const ColumnInfo* column(const QString& columnName) const;
    // Whether the columns, in any order, are the primary key, a unique column or one of
    // the lists unique together: what an upsert may name as its conflict target.
    bool isUniqueKey(const QStringList& columnNames) const;
    bool hasColumn(const QString& columnName) const { return column(columnName) != nullptr; }
};

// The relations the backend serves, read from the shared schema description and, for
// views, completed with the columns their SQL actually yields.
class SchemaCatalog {
public:
    void load(const QByteArray& relationsJson);
    const RelationInfo* relation(const QString& name) const;
    RelationInfo* mutableRelation(const QString& name);
    const std::vector<RelationInfo>& relations() const { return relations_; }
    // The declared type of a column of that name in any table, for view columns the
    // description leaves out.
    const ColumnInfo* anyTableColumn(const QString& columnName) const;

private:
    std::vector<RelationInfo> relations_;
    QHash<QString, size_t> byName_;
};
