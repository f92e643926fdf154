#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

// One value as SQLite typed it: null, a whole number, a real, a text (blobs come as
// their base64 text), or a truth value (columns a reader marked, stored as 1/0). Rows
// made from the backend's JSON keep a list or map as it came.
using SqlValue = std::variant<std::monostate, qint64, double, QString, bool, QJsonValue>;

QJsonValue toJsonValue(const SqlValue& value);
// A JSON value as a typed row holds it: a whole number as one, an empty text present.
SqlValue sqlValueOf(const QJsonValue& value);

class TypedRow;

// The rows of one query as their typed values, row after row, with the column names
// and where each name sits made once for the whole result. Copies share the rows.
// Texts are made once: a text that repeats the row before it in the same column (a
// wallet's name, a currency) is that row's text again, not a copy.
class TypedRows {
public:
    TypedRows();
    // An empty result with these columns; a name that comes twice names the later one.
    explicit TypedRows(QStringList columns);

    // While the rows are built (before any copy is handed on): each row is its
    // columns' values in order.
    void appendRow(std::vector<SqlValue> values);
    // Reads the columns' 1 and 0 as truth values, as the backend's boolean columns read.
    void markTruthColumns(const QStringList& columns);

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    const QStringList& columns() const;
    // Where a column sits, -1 when the rows lack it.
    int columnIndex(const QString& name) const;

    TypedRow at(qsizetype row) const;
    // The rows as backend-shaped objects, for callers that work on JSON.
    QList<QJsonObject> toJson() const;

    // Rows from objects (the backend's answers): the columns are every key of any of them,
    // a key a row lacks is null in it.
    static TypedRows fromJson(const QList<QJsonObject>& objects);

private:
    friend class TypedRow;
    struct Data;
    std::shared_ptr<Data> d_;
};

// One row of a TypedRows, sharing its store: a copy costs one reference.
class TypedRow {
public:
    TypedRow() = default;

    bool isNull() const { return !d_; }
    const QStringList& columns() const;
    int columnIndex(const QString& name) const;
    // The value at a column index of its rows (null for -1).
    const SqlValue& value(int column) const;
    // The row's values in column order (columns().size() of them); nullptr for a null row.
    const SqlValue* values() const;
    // The value of a named column; nullptr when the row has no such column.
    const SqlValue* find(const QString& name) const;

    // Whether both rows come from the same result, so a column index read from one holds
    // for the other.
    bool sharesColumnsWith(const TypedRow& other) const { return d_ == other.d_; }

    // The row as a backend-shaped object (keys sorted, nulls kept), made at the first
    // call and kept with the rows, whichever thread asks.
    const QJsonObject& json() const;

    // Same column names and values, compared as their JSON forms compare.
    bool operator==(const TypedRow& other) const;

private:
    friend class TypedRows;
    TypedRow(std::shared_ptr<const TypedRows::Data> d, qsizetype row) : d_(std::move(d)), row_(row) {}

    std::shared_ptr<const TypedRows::Data> d_;
    qsizetype row_ = 0;
};
