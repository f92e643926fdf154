/*
 * Parses the JSON description into relations held in a vector, with a map from name to position
 * for lookups, and answers questions about column types and keys from it. Lookups return pointers
 * into that vector, which the next load() makes invalid.
 */
#include "core/schema_catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

// A leading underscore marks a PostgreSQL array type. Giving it an empty base keeps _int4 from
// counting as an integer.
QString baseType(const QString& type) { return type.startsWith(QLatin1Char('_')) ? QString() : type; }

}  // namespace

bool ColumnInfo::isInteger() const {
    const QString t = baseType(type);
    return t == "int2" || t == "int4" || t == "int8";
}

bool ColumnInfo::isReal() const {
    const QString t = baseType(type);
    return t == "float4" || t == "float8" || t == "numeric";
}

bool ColumnInfo::isBool() const { return type == "bool"; }

// Arrays count as JSON because they are stored as JSON text.
bool ColumnInfo::isJson() const { return type == "json" || type == "jsonb" || type.startsWith(QLatin1Char('_')); }

bool ColumnInfo::isTimestampTz() const { return type == "timestamptz"; }
bool ColumnInfo::isTimestamp() const { return type == "timestamp"; }
bool ColumnInfo::isDate() const { return type == "date"; }

const ColumnInfo* RelationInfo::column(const QString& columnName) const {
    for (const auto& c : columns) {
        if (c.name == columnName) return &c;
    }
    return nullptr;
}

// Tells whether the columns together are exactly one described key. Both sides are sorted, so (b,
// a) matches a key on (a, b), but a key with a further column does not match.
bool RelationInfo::isUniqueKey(const QStringList& columnNames) const {
    QStringList wanted = columnNames;
    wanted.sort();
    if (wanted.size() == 1) {
        if (wanted.first() == primaryKey) return true;
        if (const ColumnInfo* c = column(wanted.first()); c && c->unique) return true;
    }
    for (QStringList key : uniqueTogether) {
        key.sort();
        if (key == wanted) return true;
    }
    return false;
}

void SchemaCatalog::load(const QByteArray& relationsJson) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(relationsJson, &error);
    // Thrown before anything is cleared, so text that fails to parse leaves the earlier catalogue
    // in place.
    if (doc.isNull()) throw std::runtime_error("schema description: " + error.errorString().toStdString());
    relations_.clear();
    byName_.clear();
    for (const QJsonValue& value : doc.object().value("relations").toArray()) {
        const QJsonObject o = value.toObject();
        RelationInfo relation;
        relation.name = o.value("name").toString();
        relation.isView = o.value("kind").toString() == "view";
        relation.primaryKey = o.value("primaryKey").toString();
        for (const QJsonValue& c : o.value("columns").toArray()) {
            const QJsonObject co = c.toObject();
            ColumnInfo column;
            column.name = co.value("name").toString();
            column.type = co.value("type").toString();
            // Absent fields get the loosest reading: nullable, not unique, with no default or
            // reference.
            column.nullable = co.value("nullable").toBool(true);
            column.defaultValue = co.value("default").toString();
            column.references = co.value("references").toString();
            column.unique = co.value("unique").toBool(false);
            relation.columns.push_back(column);
        }
        for (const QJsonValue& key : o.value("uniqueTogether").toArray()) {
            QStringList columns;
            for (const QJsonValue& c : key.toArray()) columns << c.toString();
            relation.uniqueTogether.push_back(columns);
        }
        // Must come before the push, while the size is still the new entry's index. If a name
        // occurs twice, lookups find the later entry.
        byName_.insert(relation.name, relations_.size());
        relations_.push_back(std::move(relation));
    }
}

const RelationInfo* SchemaCatalog::relation(const QString& name) const {
    const auto it = byName_.constFind(name);
    return it == byName_.constEnd() ? nullptr : &relations_[*it];
}

RelationInfo* SchemaCatalog::mutableRelation(const QString& name) {
    const auto it = byName_.constFind(name);
    return it == byName_.constEnd() ? nullptr : &relations_[*it];
}

// Returns the first match in description order and skips views, whose own column types may be
// borrowed from here.
const ColumnInfo* SchemaCatalog::anyTableColumn(const QString& columnName) const {
    for (const auto& r : relations_) {
        if (r.isView) continue;
        if (const ColumnInfo* c = r.column(columnName)) return c;
    }
    return nullptr;
}
