#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One column condition of a query string: "amount=gte.10", "note=not.is.null".
struct FilterCondition {
    QString column;
    QString op;  // eq neq gt gte lt lte like ilike in is
    bool negated = false;
    QString value;       // the operand, unquoted
    QStringList values;  // the items of in.(...)
};

// A tree of conditions joined by and/or, as "or=(a.eq.1,and(b.gt.2,c.is.null))" writes it.
struct FilterNode {
    enum class Kind { Condition, And, Or };
    Kind kind = Kind::And;
    bool negated = false;
    FilterCondition condition;
    std::vector<FilterNode> children;
};

struct OrderTerm {
    QString column;
    bool descending = false;
    std::optional<bool> nullsFirst;

    // Nulls sort last ascending and first descending unless asked otherwise.
    bool sortsNullsFirst() const { return nullsFirst.value_or(descending); }
};

struct SelectItem {
    QString alias;   // the output key
    QString column;  // the relation's column
};

// A REST query string taken apart. Column names are not checked here; the SQL
// builder checks them against the relation.
struct RestQuery {
    FilterNode where;  // an And node
    std::vector<OrderTerm> order;
    std::optional<long long> limit;
    std::optional<long long> offset;
    std::vector<SelectItem> select;  // empty: every column
    QStringList onConflict;
    QStringList columns;  // "columns=" of an insert

    // Throws ApiError(400) on anything it cannot read.
    static RestQuery parse(const std::multimap<std::string, std::string>& params);
};
