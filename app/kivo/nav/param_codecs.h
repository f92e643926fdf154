#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>

#include "kivo/nav/date_time_range.h"
#include "kivo/nav/param_text_forms.h"
#include "kivo/nav/param_type.h"
#include "kivo/util/ff_place.h"
#include "kivo/util/ff_uploaded_file.h"
#include "kivo/util/lat_lng.h"

// One codec per C++ type of parameter value: the kind it travels as, its text, and
// the value read back from a text. read() gives none for a text it cannot take and
// throws ParamDecodeError where the failure deserves the error line. Types of the
// layers above bring their own codecs (the data model's records and enumerations:
// backend/schema/util/schema_param_codecs.h).

class ParamDecodeError : public std::runtime_error {
public:
    explicit ParamDecodeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A backend row: a JSON object of column values, made from and giving that object.
template <class R>
concept BackendRowClass = requires(const R& row, const QJsonObject& data) {
    { row.data() } -> std::convertible_to<QJsonObject>;
    R(data);
};

template <class T>
struct ParamCodec;

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct ParamCodec<T> {
    static constexpr ParamType kind = ParamType::Int;
    static std::optional<QString> write(T value) { return intToParamText(qint64(value)); }
    static std::optional<T> read(const QString& text) {
        const std::optional<qint64> n = intFromParamText(text);
        if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) return std::nullopt;
        return T(*n);
    }
};

template <>
struct ParamCodec<double> {
    static constexpr ParamType kind = ParamType::Double;
    static std::optional<QString> write(double value) { return doubleToParamText(value); }
    static std::optional<double> read(const QString& text) { return doubleFromParamText(text); }
};

template <>
struct ParamCodec<QString> {
    static constexpr ParamType kind = ParamType::String;
    static std::optional<QString> write(const QString& value) { return value; }
    static std::optional<QString> read(const QString& text) { return text; }
};

template <>
struct ParamCodec<bool> {
    static constexpr ParamType kind = ParamType::Bool;
    static std::optional<QString> write(bool value) { return boolToParamText(value); }
    static std::optional<bool> read(const QString& text) { return boolFromParamText(text); }
};

template <>
struct ParamCodec<QDateTime> {
    static constexpr ParamType kind = ParamType::DateTime;
    static std::optional<QString> write(const QDateTime& value);
    static std::optional<QDateTime> read(const QString& text) { return dateTimeFromParamText(text); }
};

template <>
struct ParamCodec<DateTimeRange> {
    static constexpr ParamType kind = ParamType::DateTimeRange;
    static std::optional<QString> write(const DateTimeRange& value);
    static std::optional<DateTimeRange> read(const QString& text);
};

template <>
struct ParamCodec<LatLng> {
    static constexpr ParamType kind = ParamType::LatLng;
    static std::optional<QString> write(const LatLng& value) { return value.serialize(); }
    static std::optional<LatLng> read(const QString& text);
};

template <>
struct ParamCodec<FFPlace> {
    static constexpr ParamType kind = ParamType::FFPlace;
    static std::optional<QString> write(const FFPlace& value);
    static std::optional<FFPlace> read(const QString& text);
};

template <>
struct ParamCodec<FFUploadedFile> {
    static constexpr ParamType kind = ParamType::FFUploadedFile;
    static std::optional<QString> write(const FFUploadedFile& value) { return value.serialize(); }
    static std::optional<FFUploadedFile> read(const QString& text);
};

template <>
struct ParamCodec<QColor> {
    static constexpr ParamType kind = ParamType::Color;
    static std::optional<QString> write(const QColor& value);
    static std::optional<QColor> read(const QString& text);
};

template <>
struct ParamCodec<QJsonValue> {
    static constexpr ParamType kind = ParamType::JSON;
    static std::optional<QString> write(const QJsonValue& value);
    static std::optional<QJsonValue> read(const QString& text);
};

// Decodes a JSON text that must hold an object; the text null stands for an empty
// object when nullIsEmpty is set. Throws ParamDecodeError otherwise.
QJsonObject decodeParamObject(const QString& text, bool nullIsEmpty);

QString compactJsonText(const QJsonObject& object);

template <BackendRowClass R>
struct ParamCodec<R> {
    static constexpr ParamType kind = ParamType::SupabaseRow;
    static std::optional<QString> write(const R& row) { return compactJsonText(row.data()); }
    static std::optional<R> read(const QString& text) { return R(decodeParamObject(text, false)); }
};
