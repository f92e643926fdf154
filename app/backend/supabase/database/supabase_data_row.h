#pragma once

#include "backend/supabase/database/supa_serialize.h"

#include <QJsonObject>
#include <QString>

// One row of a backend relation: the column map as the backend sent it, read and
// written through typed conversions. Subclasses (generated per relation) add one
// getter per column.
class SupabaseDataRow {
public:
    SupabaseDataRow() = default;
    explicit SupabaseDataRow(QJsonObject data) : data_(std::move(data)) {}
    virtual ~SupabaseDataRow() = default;
    SupabaseDataRow(const SupabaseDataRow&) = default;
    SupabaseDataRow& operator=(const SupabaseDataRow&) = default;
    SupabaseDataRow(SupabaseDataRow&&) = default;
    SupabaseDataRow& operator=(SupabaseDataRow&&) = default;

    virtual QString tableName() const = 0;

    const QJsonObject& data() const { return data_; }
    QJsonObject& data() { return data_; }

    template <typename T>
    std::optional<T> getField(const QString& column) const {
        return supaDeserialize<T>(data_.value(column));
    }

    // For the getters of columns that are never null; a missing value is an error.
    template <typename T>
    T getRequiredField(const QString& column) const {
        auto value = getField<T>(column);
        if (!value) throw SupabaseNullError(("column " + column + " of " + tableName() + " is null").toStdString());
        return std::move(*value);
    }

    template <typename T>
    QList<T> getListField(const QString& column) const {
        return supaDeserializeList<T>(data_.value(column));
    }

    // Changes the row in memory only; nothing is sent.
    template <typename T>
    void setField(const QString& column, const std::optional<T>& value) {
        data_.insert(column, supaSerialize<T>(value));
    }

    // Equal when both rows belong to the same relation and hold the same columns with
    // equal values (lists and maps compared by content), so equal rows hash alike.
    bool operator==(const SupabaseDataRow& other) const;
    bool operator!=(const SupabaseDataRow& other) const { return !(*this == other); }

    // "Table: <name>\nRow Data: {\n  (int) \"id\": 5,\n}"
    QString toString() const;

private:
    QJsonObject data_;
};

size_t qHash(const SupabaseDataRow& row, size_t seed = 0);
