/*
 * Turns parsed filters, sort terms and select items into SQLite text for one relation. Column
 * names pass through a catalog lookup and come out quoted, while comparison values leave as ?
 * marks with their values appended to binds. The marks are positional, so a caller must place the
 * text in its statement in the order the binds were filled.
 */
#include "rest/sql_builder.h"

#include "core/api_error.h"
#include "core/column_values.h"

// Doubles inner quotes so the name stays one identifier: a"b becomes "a""b".
QString SqlBuilder::quote(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// An unknown name ends the request with a 400 here, before it reaches any SQL text; the message
// carries at most 100 characters of it.
const ColumnInfo& SqlBuilder::columnInfo(const QString& name) const {
    const ColumnInfo* info = relation_.column(name);
    if (!info) {
        throw ApiError(400, QStringLiteral("42703"),
                       QStringLiteral("column %1.%2 does not exist").arg(relation_.name, name.left(100)));
    }
    return *info;
}

QString SqlBuilder::column(const QString& name) const { return quote(columnInfo(name).name); }

QString SqlBuilder::condition(const FilterCondition& c, std::vector<SqlValue>& binds) const {
    const ColumnInfo& info = columnInfo(c.column);
    const QString col = quote(info.name);
    QString sql;
    if (c.op == "is") {
        // IS yields true or false even for a NULL column, so a negated "is true" also matches rows
        // holding NULL.
        if (c.value == "null" || c.value == "unknown") sql = col + " IS NULL";
        else sql = col + (c.value == "true" ? " IS 1" : " IS 0");
    } else if (c.op == "in") {
        if (c.values.isEmpty()) {
            // An empty list matches no row; negated it becomes NOT (0), which matches every row.
            sql = QStringLiteral("0");
        } else {
            QStringList marks;
            for (const QString& v : c.values) {
                binds.push_back(ColumnValues::fromText(&info, v));
                marks << QStringLiteral("?");
            }
            sql = col + " IN (" + marks.join(',') + ')';
        }
    } else if (c.op == "like" || c.op == "ilike") {
        // The client writes "*" for "%" because "%" is awkward in a query string.
        QString pattern = c.value;
        // For example, 50\%* becomes 50\%%, which matches text starting with "50%".
        pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
        binds.push_back(pattern.toStdString());
        sql = c.op == "like" ? col + " LIKE ? ESCAPE '\\'" : "lower(" + col + ") LIKE lower(?) ESCAPE '\\'";
    } else {
        static const QHash<QString, QString> symbols{{"eq", "="}, {"neq", "<>"}, {"gt", ">"},
                                                     {"gte", ">="}, {"lt", "<"}, {"lte", "<="}};
        binds.push_back(ColumnValues::fromText(&info, c.value));
        sql = col + ' ' + symbols.value(c.op) + " ?";
    }
    // For comparisons, NOT of NULL is still NULL, so a row with NULL in the column matches neither
    // form.
    return c.negated ? "NOT (" + sql + ')' : sql;
}

QString SqlBuilder::where(const FilterNode& node, std::vector<SqlValue>& binds) const {
    QString sql;
    if (node.kind == FilterNode::Kind::Condition) {
        sql = condition(node.condition, binds);
    } else {
        QStringList parts;
        // The parentheses keep an OR group whole inside an AND. Children are visited left to
        // right, which keeps binds in step with the marks.
        for (const FilterNode& child : node.children) parts << '(' + where(child, binds) + ')';
        // An empty AND holds for every row, an empty OR for none.
        if (parts.isEmpty()) sql = node.kind == FilterNode::Kind::And ? QStringLiteral("1") : QStringLiteral("0");
        else sql = parts.join(node.kind == FilterNode::Kind::And ? " AND " : " OR ");
    }
    return node.negated ? "NOT (" + sql + ')' : sql;
}

QString SqlBuilder::orderBy(const std::vector<OrderTerm>& order) const {
    if (order.empty()) return {};
    QStringList terms;
    for (const OrderTerm& t : order) {
        // NULL placement is spelled out because SQLite otherwise sorts NULLs as the smallest
        // values.
        terms << column(t.column) + (t.descending ? " DESC" : " ASC") +
                     (t.sortsNullsFirst() ? " NULLS FIRST" : " NULLS LAST");
    }
    return " ORDER BY " + terms.join(", ");
}

std::vector<SelectItem> SqlBuilder::outputColumns(const std::vector<SelectItem>& select) const {
    if (!select.empty()) {
        // Called only for its throw on an unknown column.
        for (const SelectItem& item : select) columnInfo(item.column);
        return select;
    }
    std::vector<SelectItem> all;
    for (const ColumnInfo& c : relation_.columns) all.push_back({c.name, c.name});
    return all;
}

QString SqlBuilder::selectList(const std::vector<SelectItem>& select) const {
    QStringList cols;
    // Follows the order of outputColumns, so result column i belongs to its item i.
    for (const SelectItem& item : outputColumns(select)) cols << column(item.column);
    return cols.join(", ");
}
