/*
 * Splits one ordered list into statements that each read a consecutive part of it, and remembers
 * where lists were split. fromValues picks the bounds from the sorted leading column, and
 * statement turns a range's index into an extra condition on the original list. The memory pairs a
 * map with a recency list under one mutex, and both must hold the same keys.
 */
#include "rest/list_ranges.h"

#include <QStringList>
#include <charconv>

std::string ListStatement::sql() const {
    return ("SELECT " + columns + " FROM " + table + " WHERE " + condition + orderBy).toStdString();
}

ListRanges ListRanges::fromValues(const std::vector<SqlValue>& values, size_t parts) {
    ListRanges ranges;
    for (size_t k = 1; k < parts; ++k) {
        // Ten distinct ascending values in 4 parts give bounds at indexes 2, 5 and 7, so ranges of
        // 2, 3, 2 and 3 rows. With more than one part, values must not be empty.
        const SqlValue& bound = values[k * values.size() / parts];
        // Equal bounds would only make empty ranges.
        if (std::holds_alternative<std::monostate>(bound) || (!ranges.bounds.empty() && ranges.bounds.back() == bound))
            continue;
        ranges.bounds.push_back(bound);
    }
    return ranges;
}

std::pair<std::string, std::vector<SqlValue>> ListRanges::statement(const ListStatement& list,
                                                                     const LeadingOrder& order, size_t index) const {
    // Descending, a range runs from below the bound before it down to its own bound;
    // ascending, from the bound before it up to below its own. A value equal to a bound
    // is thus in the range it sorts in.
    const QString& c = order.column;
    QStringList parts;
    std::vector<SqlValue> binds = list.binds;
    if (index > 0) {
        parts << (order.descending ? c + " < ?" : c + " >= ?");
        // Appended after the list's own binds because the range's placeholders follow the
        // condition in the SQL text.
        binds.push_back(bounds[index - 1]);
    }
    if (index < bounds.size()) {
        parts << (order.descending ? c + " >= ?" : c + " < ?");
        binds.push_back(bounds[index]);
    }
    QString range = parts.isEmpty() ? QStringLiteral("1") : parts.join(QStringLiteral(" AND "));
    // A comparison with null is never true, so without this term rows with a null would be in no
    // range.
    if (order.nullsFirst ? index == 0 : index == bounds.size()) range = '(' + range + ") OR " + c + " IS NULL";
    ListStatement part = list;
    // The parentheses keep the OR for nulls inside the AND; otherwise null rows would bypass the
    // list's condition.
    part.condition = list.condition + " AND (" + range + ')';
    return {part.sql(), std::move(binds)};
}

std::string ListRangesMemory::keyOf(const std::string& sql, const std::vector<SqlValue>& binds,
                                    const QByteArray& caller) {
    // Lengths before texts, so that no two different inputs give one key.
    std::string key = std::to_string(caller.size()) + ':' + caller.toStdString() + std::to_string(sql.size()) + ':' + sql;
    for (const SqlValue& v : binds) {
        // The type letter separates equal-looking values: integer 1 becomes i1; and text 1 becomes
        // t1:1.
        if (std::holds_alternative<std::monostate>(v)) key += 'n';
        else if (const auto* i = std::get_if<std::int64_t>(&v)) key += 'i' + std::to_string(*i) + ';';
        else if (const auto* d = std::get_if<double>(&v)) {
            char text[32];
            key += 'd' + std::string(text, std::to_chars(text, text + sizeof text, *d).ptr) + ';';
        }
        else {
            const auto& t = std::get<std::string>(v);
            key += 't' + std::to_string(t.size()) + ':' + t;
        }
    }
    return key;
}

std::optional<ListRanges> ListRangesMemory::find(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // splice relinks the node without copying it, so the iterator stored in the entry stays valid.
    recent_.splice(recent_.begin(), recent_, it->second.second);
    return it->second.first;
}

void ListRangesMemory::remember(const std::string& key, ListRanges ranges) {
    std::lock_guard lock(mutex_);
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.first = std::move(ranges);
        recent_.splice(recent_.begin(), recent_, it->second.second);
        return;
    }
    recent_.push_front(key);
    entries_.emplace(key, std::make_pair(std::move(ranges), recent_.begin()));
    if (entries_.size() > capacity_) {
        // The map entry goes first, since its key is read from the list node that pop_back
        // destroys.
        entries_.erase(recent_.back());
        recent_.pop_back();
    }
}

void ListRangesMemory::forget(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (const auto it = entries_.find(key); it != entries_.end()) {
        recent_.erase(it->second.second);
        entries_.erase(it);
    }
}
