#pragma once

#include <QString>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/sqlite_connection.h"

// A list read as one statement: its pieces, so that the same statement can also be
// run over a part of its rows.
struct ListStatement {
    QString columns;    // the select list
    QString table;      // the quoted relation
    QString condition;  // which rows: the filters and the caller's rules
    std::vector<SqlValue> binds;  // of the condition, in order
    QString orderBy;    // empty, or " ORDER BY ..."

    std::string sql() const;
};

// The first term a list is ordered by.
struct LeadingOrder {
    QString column;  // quoted
    bool descending = false;
    bool nullsFirst = false;
};

// Where a list is split into consecutive ranges of its leading column: values of that
// column, in the list's order. Rows equal in the column fall in one range, and every
// row falls in exactly one range, however the column's values compare.
struct ListRanges {
    std::vector<SqlValue> bounds;

    size_t count() const { return bounds.size() + 1; }
    // Bounds for `parts` ranges of about equal rows, from the leading column's value of
    // every row in the list's order. Nulls are never bounds: they go with the end they
    // sort at.
    static ListRanges fromValues(const std::vector<SqlValue>& values, size_t parts);
    // Range `index` of the list as a statement, with its parameters.
    std::pair<std::string, std::vector<SqlValue>> statement(const ListStatement& list, const LeadingOrder& order,
                                                            size_t index) const;
};

// The ranges of lists read lately, by statement, parameters and caller: a list read
// again is split where it was the last time, without reading its leading column first.
// Ranges found before a write still split the list correctly; they are forgotten when
// they split it too unevenly.
class ListRangesMemory {
public:
    explicit ListRangesMemory(size_t capacity = 64) : capacity_(capacity) {}

    static std::string keyOf(const std::string& sql, const std::vector<SqlValue>& binds, const QByteArray& caller);

    std::optional<ListRanges> find(const std::string& key);
    void remember(const std::string& key, ListRanges ranges);
    void forget(const std::string& key);

private:
    size_t capacity_;
    std::mutex mutex_;
    std::list<std::string> recent_;  // most recently used first
    std::map<std::string, std::pair<ListRanges, std::list<std::string>::iterator>> entries_;
};
