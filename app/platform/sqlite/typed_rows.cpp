/*
 * Stores a query result as one flat array of typed values with a shared name-to-column index, and
 * builds the JSON form of a row when somebody first asks for it. TypedRows fills the store and
 * TypedRow reads it through a shared pointer, so copies of either see the same data. Appending and
 * marking must be finished before rows are handed on, because only the JSON views are guarded
 * against use from several threads.
 */
#include "platform/sqlite/typed_rows.h"

#include "platform/sqlite/sql_value_from_json.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

QJsonValue toJsonValue(const SqlValue& value) {
    // The case numbers are the positions in the SqlValue variant, so reordering its types means
    // changing them here too. Index 0, the null, falls to the default.
    switch (value.index()) {
    case 1: return QJsonValue(std::get<qint64>(value));
    case 2: return QJsonValue(std::get<double>(value));
    case 3: return QJsonValue(std::get<QString>(value));
    case 4: return QJsonValue(std::get<bool>(value));
    case 5: return std::get<QJsonValue>(value);
    default: return QJsonValue(QJsonValue::Null);
    }
}

struct TypedRows::Data {
    QStringList columns;
    QHash<QString, int> index;
    // With 3 columns, row 2 column 1 sits at 2 * 3 + 1 = 7.
    std::vector<SqlValue> values;  // row after row
    qsizetype rows = 0;

    // The JSON views, each made once on demand: a copy of one object whose keys are
    // sorted already, its values set in place.
    mutable std::once_flag templateOnce;
    mutable std::vector<std::pair<int, QString>> sortedKeys;  // column, name
    mutable QJsonObject jsonTemplate;
    // A once_flag can be neither copied nor moved, so a growing vector could not hold it; a deque
    // leaves its elements in place.
    mutable std::deque<std::once_flag> jsonOnce;
    mutable std::vector<QJsonObject> json;

    const SqlValue& at(qsizetype row, int column) const { return values[size_t(row * columns.size() + column)]; }

    const QJsonObject& jsonOf(qsizetype row) const {
        std::call_once(templateOnce, [this] {
            for (auto it = index.cbegin(); it != index.cend(); ++it) sortedKeys.emplace_back(it.value(), it.key());
            std::sort(sortedKeys.begin(), sortedKeys.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            for (const auto& key : sortedKeys) jsonTemplate.insert(key.second, QJsonValue());
        });
        std::call_once(jsonOnce[size_t(row)], [this, row] {
            QJsonObject out = jsonTemplate;
            // QJsonObject iterates in key order and sortedKeys has the same order, so both advance
            // together and no value needs a lookup by name.
            auto value = out.begin();
            for (const auto& key : sortedKeys) {
                *value = toJsonValue(at(row, key.first));
                ++value;
            }
            json[size_t(row)] = std::move(out);
        });
        return json[size_t(row)];
    }
};

TypedRows::TypedRows() : d_(std::make_shared<Data>()) {}

TypedRows::TypedRows(QStringList columns) : TypedRows() {
    // Inserting a repeated name overwrites its index, which is how the later column wins.
    for (int i = 0; i < columns.size(); ++i) d_->index.insert(columns[i], i);
    d_->columns = std::move(columns);
}

void TypedRows::appendRow(std::vector<SqlValue> values) {
    // A row of another length would shift each cell after it.
    Q_ASSERT(values.size() == size_t(d_->columns.size()));
    std::move(values.begin(), values.end(), std::back_inserter(d_->values));
    d_->jsonOnce.emplace_back();
    d_->json.emplace_back();
    ++d_->rows;
}

void TypedRows::markTruthColumns(const QStringList& columns) {
    for (const QString& name : columns) {
        const int column = columnIndex(name);
        if (column < 0) continue;
        for (qsizetype row = 0; row < d_->rows; ++row) {
            SqlValue& v = d_->values[size_t(row * d_->columns.size() + column)];
            // 1 becomes true, while 0 or 2 becomes false; nulls and texts stay as they are. A JSON
            // view built earlier would keep the old number, so marking comes first.
            if (const qint64* n = std::get_if<qint64>(&v)) v = *n == 1;
            else if (const double* x = std::get_if<double>(&v)) v = *x == 1;
        }
    }
}

qsizetype TypedRows::size() const { return d_->rows; }

const QStringList& TypedRows::columns() const { return d_->columns; }

int TypedRows::columnIndex(const QString& name) const { return d_->index.value(name, -1); }

TypedRow TypedRows::at(qsizetype row) const { return TypedRow(d_, row); }

QList<QJsonObject> TypedRows::toJson() const {
    QList<QJsonObject> out;
    out.reserve(size());
    for (qsizetype row = 0; row < size(); ++row) out.append(d_->jsonOf(row));
    return out;
}

TypedRows TypedRows::fromJson(const QList<QJsonObject>& objects) {
    // Columns take the order in which their keys are first met across all objects.
    QStringList columns;
    QSet<QString> seen;
    for (const QJsonObject& o : objects) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!seen.contains(it.key())) {
                seen.insert(it.key());
                columns.append(it.key());
            }
        }
    }
    TypedRows rows(columns);
    for (const QJsonObject& o : objects) {
        // The values start out as nulls, so a key this object lacks needs no handling.
        std::vector<SqlValue> values(size_t(columns.size()));
        for (auto it = o.begin(); it != o.end(); ++it)
            values[size_t(rows.columnIndex(it.key()))] = sqlValueFromJson(it.value());
        rows.appendRow(std::move(values));
    }
    return rows;
}

const QStringList& TypedRow::columns() const {
    static const QStringList none;
    return d_ ? d_->columns : none;
}

int TypedRow::columnIndex(const QString& name) const { return d_ ? d_->index.value(name, -1) : -1; }

const SqlValue& TypedRow::value(int column) const {
    // A static null gives the returned reference something lasting to point to when there is no
    // such cell.
    static const SqlValue null;
    if (!d_ || column < 0 || column >= d_->columns.size()) return null;
    return d_->at(row_, column);
}

const SqlValue* TypedRow::values() const { return d_ && !d_->columns.isEmpty() ? &d_->at(row_, 0) : nullptr; }

const SqlValue* TypedRow::find(const QString& name) const {
    const int column = columnIndex(name);
    return column < 0 ? nullptr : &d_->at(row_, column);
}

const QJsonObject& TypedRow::json() const {
    static const QJsonObject none;
    return d_ ? d_->jsonOf(row_) : none;
}

bool TypedRow::operator==(const TypedRow& other) const {
    // The same row of the same store is equal without building any JSON. Otherwise the objects are
    // compared, so column order does not matter.
    if (d_ == other.d_ && row_ == other.row_) return true;
    return json() == other.json();
}
