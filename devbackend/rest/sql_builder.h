#pragma once

#include <QString>
#include <vector>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"
#include "rest/rest_query.h"

// Turns a parsed query into SQL over one relation. Every column name is checked
// against the relation and quoted; every value is a bound parameter.
class SqlBuilder {
public:
    explicit SqlBuilder(const RelationInfo& relation) : relation_(relation) {}

    // The quoted column; throws ApiError 42703 for a column the relation lacks.
    QString column(const QString& name) const;
    const ColumnInfo& columnInfo(const QString& name) const;
    // "1" when the node has no conditions.
    QString where(const FilterNode& node, std::vector<SqlValue>& binds) const;
    QString orderBy(const std::vector<OrderTerm>& order) const;  // empty, or " ORDER BY ..."
    QString selectList(const std::vector<SelectItem>& select) const;
    // The output keys and columns of a select list, in order.
    std::vector<SelectItem> outputColumns(const std::vector<SelectItem>& select) const;
    QString table() const { return quote(relation_.name); }

    static QString quote(const QString& identifier);

private:
    QString condition(const FilterCondition& c, std::vector<SqlValue>& binds) const;

    const RelationInfo& relation_;
};
