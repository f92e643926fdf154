/*
 * Turns the parameters of a REST query string into a RestQuery. RestQuery::parse picks a reader by
 * each parameter's key and collects the filters under one And node; a key it does not know is
 * taken as a column name with a condition as its value. Logic groups are read recursively:
 * parseLogic splits a group and parseItem reads each part, as a nested group or through
 * parseCondition. Text that cannot be read throws an ApiError, so no partly filled query is
 * returned.
 */
#include "rest/rest_query.h"

#include <QSet>

#include "core/api_error.h"

namespace {

const QSet<QString> kOperators{"eq", "neq", "gt", "gte", "lt", "lte", "like", "ilike", "in", "is"};

[[noreturn]] void malformed(const QString& what) {
    throw ApiError::badRequest(QStringLiteral("failed to parse filter (%1)").arg(what.left(200)));
}

// Splits at top-level commas, keeping double-quoted parts and parenthesised groups whole.
QStringList splitTopLevel(const QString& text) {
    // Empty text gives one empty part, not none. In a.eq.1,and(b.gt.2,c.is.null) the second comma
    // is met at depth 1, so two parts come out.
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            current += c;
            // The escaped character is taken along unseen, so an escaped quote does not end the
            // quoted part. Both characters are kept for unquote to resolve.
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                current += text[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            }
            continue;
        }
        if (c == QLatin1Char('"')) quoted = true;
        else if (c == QLatin1Char('(')) ++depth;
        else if (c == QLatin1Char(')')) --depth;
        // Checked at every character, because text such as a),(b is back at depth 0 at its end
        // although its brackets do not match.
        if (depth < 0) malformed(text);
        if (c == QLatin1Char(',') && depth == 0) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (quoted || depth != 0) malformed(text);
    parts << current;
    return parts;
}

// "\"a,b\"" -> "a,b" with \" and \\ unescaped; text without quotes is returned as is.
QString unquote(const QString& text) {
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"'))) return text;
    QString out;
    for (int i = 1; i < text.size() - 1; ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size() - 1) ++i;
        out += text[i];
    }
    return out;
}

// "not.in.(1,2)" for the given column.
FilterCondition parseCondition(const QString& column, const QString& expression, bool quotedValues) {
    // For not.in.(1,2) the prefix sets negated, in becomes the operator and the operand (1,2)
    // gives the values 1 and 2.
    FilterCondition condition;
    condition.column = column;
    QString rest = expression;
    if (rest.startsWith(QLatin1String("not."))) {
        condition.negated = true;
        rest = rest.mid(4);
    }
    // Only the first dot separates: eq.1.5 has the operand 1.5.
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0) malformed(expression);
    condition.op = rest.left(dot);
    if (!kOperators.contains(condition.op)) malformed(expression);
    const QString operand = rest.mid(dot + 1);
    if (condition.op == "in") {
        if (!operand.startsWith(QLatin1Char('(')) || !operand.endsWith(QLatin1Char(')'))) malformed(expression);
        const QString inner = operand.mid(1, operand.size() - 2);
        // in.() is accepted with no values; splitTopLevel would make one empty value of it.
        if (!inner.isEmpty()) {
            for (const QString& item : splitTopLevel(inner)) condition.values << unquote(item);
        }
    } else if (condition.op == "is") {
        const QString v = operand.toLower();
        if (v != "null" && v != "true" && v != "false" && v != "unknown") malformed(expression);
        condition.value = v;
    } else {
        // Inside a logic group, quotes let a value hold a comma or a bracket, so they are taken
        // off. A condition that is a parameter of its own needs none, and quotes there stay part
        // of the value.
        condition.value = quotedValues ? unquote(operand) : operand;
    }
    return condition;
}

FilterNode parseLogic(FilterNode::Kind kind, bool negated, const QString& group);

// One item of a logic group: "col.op.value", "and(...)", "not.or(...)".
FilterNode parseItem(const QString& item) {
    QString text = item;
    bool negated = false;
    // A group has its not. in front, while a condition has it after the column, as in a.not.eq.1,
    // where parseCondition reads it.
    if (text.startsWith(QLatin1String("not.and(")) || text.startsWith(QLatin1String("not.or("))) {
        negated = true;
        text = text.mid(4);
    }
    if (text.startsWith(QLatin1String("and(")) && text.endsWith(QLatin1Char(')')))
        return parseLogic(FilterNode::Kind::And, negated, text.mid(3));
    if (text.startsWith(QLatin1String("or(")) && text.endsWith(QLatin1Char(')')))
        return parseLogic(FilterNode::Kind::Or, negated, text.mid(2));
    const int dot = item.indexOf(QLatin1Char('.'));
    // Also refuses an item that starts with a dot, whose column would be empty.
    if (dot <= 0) malformed(item);
    FilterNode node;
    node.kind = FilterNode::Kind::Condition;
    node.condition = parseCondition(item.left(dot), item.mid(dot + 1), true);
    return node;
}

// group is "(item,item,...)".
FilterNode parseLogic(FilterNode::Kind kind, bool negated, const QString& group) {
    if (!group.startsWith(QLatin1Char('(')) || !group.endsWith(QLatin1Char(')'))) malformed(group);
    FilterNode node;
    node.kind = kind;
    node.negated = negated;
    // An empty group is refused: it splits into one empty item, which parseItem cannot read.
    for (const QString& item : splitTopLevel(group.mid(1, group.size() - 2))) node.children.push_back(parseItem(item));
    return node;
}

// A number too large for long long fails the conversion and is refused like a negative one.
long long parseCount(const QString& key, const QString& text) {
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok || v < 0) throw ApiError::badRequest(QStringLiteral("%1 must be a whole number of at least 0").arg(key));
    return v;
}

std::vector<OrderTerm> parseOrder(const QString& text) {
    std::vector<OrderTerm> terms;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList pieces = part.split(QLatin1Char('.'));
        OrderTerm term;
        term.column = pieces.value(0);
        for (int i = 1; i < pieces.size(); ++i) {
            const QString& p = pieces[i];
            // Of contradicting modifiers the last one holds. Without nullsfirst or nullslast the
            // field stays unset, and sortsNullsFirst follows the direction.
            if (p == "asc") term.descending = false;
            else if (p == "desc") term.descending = true;
            else if (p == "nullsfirst") term.nullsFirst = true;
            else if (p == "nullslast") term.nullsFirst = false;
            else malformed(text);
        }
        if (term.column.isEmpty()) malformed(text);
        terms.push_back(term);
    }
    return terms;
}

std::vector<SelectItem> parseSelect(const QString& text) {
    std::vector<SelectItem> items;
    if (text.trimmed() == "*") return items;
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString part = raw.trimmed();
        if (part.contains(QLatin1Char('(')))
            throw ApiError::badRequest(QStringLiteral("embedded resources are not supported: %1").arg(part.left(100)));
        const int colon = part.indexOf(QLatin1Char(':'));
        SelectItem item;
        // total:amount outputs the column amount under the key total; a plain name serves as both.
        item.column = colon < 0 ? part : part.mid(colon + 1);
        item.alias = colon < 0 ? part : part.left(colon);
        if (item.column.isEmpty() || item.alias.isEmpty()) malformed(text);
        // A star among other items discards them, aliases included, since the empty list already
        // means every column.
        if (item.column == "*") return {};
        items.push_back(item);
    }
    return items;
}

}  // namespace

RestQuery RestQuery::parse(const std::multimap<std::string, std::string>& params) {
    RestQuery query;
    query.where.kind = FilterNode::Kind::And;
    // A repeated filter adds a condition, so amount=gte.10 and amount=lt.20 both hold, while a
    // repeated select, order, limit or offset replaces the earlier one.
    for (const auto& [rawKey, rawValue] : params) {
        const QString key = QString::fromStdString(rawKey);
        const QString value = QString::fromStdString(rawValue);
        if (key == "select") {
            query.select = parseSelect(value);
        } else if (key == "order") {
            query.order = parseOrder(value);
        } else if (key == "limit") {
            query.limit = parseCount(key, value);
        } else if (key == "offset") {
            query.offset = parseCount(key, value);
        } else if (key == "on_conflict") {
            query.onConflict = value.split(QLatin1Char(','));
        } else if (key == "columns") {
            query.columns = value.split(QLatin1Char(','));
        } else if (key == "or" || key == "and" || key == "not.or" || key == "not.and") {
            const bool negated = key.startsWith(QLatin1String("not."));
            const auto kind = key.endsWith(QLatin1String("or")) ? FilterNode::Kind::Or : FilterNode::Kind::And;
            query.where.children.push_back(parseLogic(kind, negated, value));
        } else {
            FilterNode node;
            node.kind = FilterNode::Kind::Condition;
            node.condition = parseCondition(key, value, false);
            query.where.children.push_back(node);
        }
    }
    return query;
}
