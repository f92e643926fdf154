#pragma once

#include "backend/supabase/database/postgres_time.h"
#include "kivo/util/lat_lng.h"
#include "platform/sqlite/typed_rows.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>

// A stored value has another type than the reading asks for (a text where a number is
// required, a number where a date text is required).
class SupabaseTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required column is null or missing in the row.
class SupabaseNullError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ISO-8601 text with milliseconds (and microseconds when not zero); no zone for
// Qt::LocalTime values, any other (a local time pinned to its zone included) in UTC with
// "Z". Years outside 0..9999 get a sign and six digits.
QString supaDateTimeText(const QDateTime& value);

// ISO-8601 date or date-time text as a local date-time; nothing when it does not parse.
// Text with a zone is moved into local time keeping its instant; text without one is
// local wall time, read as LocalZone::wallTimeInstant does (the first of two where it
// happens twice).
std::optional<QDateTime> supaParseDateTime(const QString& text);

namespace supa_detail {

[[noreturn]] void typeMismatch(const char* wanted, const QJsonValue& value);
std::optional<LatLng> readLatLng(const QJsonValue& value);

}  // namespace supa_detail

// Backend value to typed value; null or absent gives nothing.
template <typename T>
std::optional<T> supaDeserialize(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    if constexpr (std::is_same_v<T, qint64>) {
        if (!value.isDouble()) supa_detail::typeMismatch("a whole number", value);
        const double d = value.toDouble();
        // Whole numbers keep every digit; reals round halves away from zero (2.5 -> 3, -2.5 -> -3).
        if (d == std::trunc(d) && std::abs(d) < 9.2e18) return value.toInteger(static_cast<qint64>(d));
        if (!std::isfinite(d) || std::abs(d) >= 9.2e18) supa_detail::typeMismatch("a whole number", value);
        return static_cast<qint64>(std::round(d));
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.isDouble()) supa_detail::typeMismatch("a number", value);
        return value.toDouble();
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (!value.isString()) supa_detail::typeMismatch("a date text", value);
        return supaParseDateTime(value.toString());
    } else if constexpr (std::is_same_v<T, PostgresTime>) {
        if (!value.isString()) supa_detail::typeMismatch("a time text", value);
        return PostgresTime::tryParse(value.toString());
    } else if constexpr (std::is_same_v<T, LatLng>) {
        return supa_detail::readLatLng(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!value.isString()) supa_detail::typeMismatch("a text", value);
        return value.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool()) supa_detail::typeMismatch("a truth value", value);
        return value.toBool();
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        if (!value.isArray()) supa_detail::typeMismatch("a list", value);
        return value.toArray();
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        if (!value.isObject()) supa_detail::typeMismatch("a map", value);
        return value.toObject();
    } else {
        static_assert(std::is_same_v<T, QJsonValue>, "no backend reading for this type");
        return value;
    }
}

// A value as SQLite typed it, read as supaDeserialize reads its JSON form: values of the
// type asked for are taken as they are, any other goes through the JSON reading (which
// converts or throws alike).
template <typename T>
std::optional<T> supaDeserialize(const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    if constexpr (std::is_same_v<T, qint64>) {
        if (const qint64* n = std::get_if<qint64>(&value); n && std::abs(double(*n)) < 9.2e18) return *n;
    } else if constexpr (std::is_same_v<T, double>) {
        if (const double* x = std::get_if<double>(&value)) return *x;
        if (const qint64* n = std::get_if<qint64>(&value)) return double(*n);
    } else if constexpr (std::is_same_v<T, QString>) {
        if (const QString* text = std::get_if<QString>(&value)) return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const bool* truth = std::get_if<bool>(&value)) return *truth;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (const QString* text = std::get_if<QString>(&value)) return supaParseDateTime(*text);
    }
    return supaDeserialize<T>(toJsonValue(value));
}

// A list column: not a list gives an empty list; elements that read as null are dropped.
template <typename T>
QList<T> supaDeserializeList(const QJsonValue& value) {
    QList<T> out;
    if (!value.isArray()) return out;
    for (const QJsonValue& element : value.toArray()) {
        if (auto converted = supaDeserialize<T>(element)) out.append(std::move(*converted));
    }
    return out;
}

// Typed value to its backend form, decided by T and not by the value.
template <typename T>
QJsonValue supaSerialize(const std::optional<T>& value) {
    if (!value) return QJsonValue::Null;
    if constexpr (std::is_same_v<T, QDateTime>) {
        return supaDateTimeText(*value);
    } else if constexpr (std::is_same_v<T, PostgresTime>) {
        const auto text = value->toIso8601String();
        return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
    } else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, int>) {
        return QJsonValue(static_cast<qint64>(*value));
    } else {
        return QJsonValue(*value);
    }
}

template <typename T>
QJsonValue supaSerialize(const T& value) {
    return supaSerialize<T>(std::optional<T>(value));
}
