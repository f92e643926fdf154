#pragma once

#include "backend/supabase/database/supa_serialize.h"

#include <QJsonObject>
#include <QString>

// One row of a backend relation: the column map as the backend sent it, or the typed
// values of a local database read, read and written through typed conversions.
// Subclasses (generated per relation) add one getter per column. A row read from the
// local database keeps its typed values: getters read them without a JSON object,
// which is made only for a caller that asks for data().
class SupabaseDataRow {
public:
    SupabaseDataRow() = default;
    explicit SupabaseDataRow(QJsonObject data) : data_(std::move(data)) {}
    explicit SupabaseDataRow(TypedRow row) : typed_(std::move(row)) {}
    virtual ~SupabaseDataRow() = default;
    SupabaseDataRow(const SupabaseDataRow&) = default;
    SupabaseDataRow& operator=(const SupabaseDataRow&) = default;
    SupabaseDataRow(SupabaseDataRow&&) = default;
    SupabaseDataRow& operator=(SupabaseDataRow&&) = default;

    virtual QString tableName() const = 0;

    // The row as the backend shapes it.
    const QJsonObject& data() const { return typed_.isNull() ? data_ : typed_.json(); }
    // For changes in memory: the row becomes its JSON object from here on.
    QJsonObject& data();
    // The typed values of a local read; null for a row made from JSON or changed since.
    const TypedRow& typedRow() const { return typed_; }

    template <typename T>
    std::optional<T> getField(const QString& column) const {
        if (typed_.isNull()) return supaDeserialize<T>(data_.value(column));
        const SqlValue* value = typed_.find(column);
        return value ? supaDeserialize<T>(*value) : std::nullopt;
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
        return supaDeserializeList<T>(data().value(column));
    }

    // Changes the row in memory only; nothing is sent.
    template <typename T>
    void setField(const QString& column, const std::optional<T>& value) {
        data().insert(column, supaSerialize<T>(value));
    }

    // Equal when both rows belong to the same relation and hold the same columns with
    // equal values (lists and maps compared by content), so equal rows hash alike.
    bool operator==(const SupabaseDataRow& other) const;
    bool operator!=(const SupabaseDataRow& other) const { return !(*this == other); }

    // "Table: <name>\nRow Data: {\n  (int) \"id\": 5,\n}"
    QString toString() const;

private:
    QJsonObject data_;
    TypedRow typed_;
};

size_t qHash(const SupabaseDataRow& row, size_t seed = 0);
