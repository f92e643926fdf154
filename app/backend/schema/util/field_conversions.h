/*
 * Gives the record base one overload or reader per value type, so that walking a record's fields
 * needs no type switch. On the way out, writeText calls toText, and a none drops the entry. On the
 * way in, TextReader takes entries written as texts, while RawReader takes a reply's native JSON
 * types and does not turn a text into a number or flag. In both, a thrown RecordTypeError abandons
 * the whole record, whereas a none leaves just that field unset. equal and hash must agree: values
 * that equal accepts as the same have to hash the same.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>
#include <limits>
#include <optional>

#include "backend/schema/util/record_type_error.h"
#include "backend/schema/util/struct_list.h"
#include "kivo/nav/json_text.h"
#include "kivo/nav/param_text_forms.h"

// How each kind of field value is written, read, compared, hashed and logged. The
// record base walks a record's fields and calls these by the field's value type:
// whole number (qint64), real (double), text, flag, date-time, nested record,
// list of whole numbers, list of records.

template <class T>
concept SchemaRecord = requires(const T& record, const QJsonObject& map) {
    { record.serialize() } -> std::same_as<QString>;
    { T::fromSerializableMap(map) } -> std::same_as<T>;
    { T::fromMap(map) } -> std::same_as<T>;
};

namespace field_conversions {

// --- the text in a serialisable map ---
inline QString toText(qint64 v) { return intToParamText(v); }
inline QString toText(double v) { return doubleToParamText(v); }
inline QString toText(const QString& v) { return v; }
// Callers need the exact value type: an int argument is ambiguous among these overloads, and a
// bare char pointer converts to bool ahead of QString.
inline QString toText(bool v) { return boolToParamText(v); }
inline QString toText(const QDateTime& v) { return dateTimeToParamText(v); }
template <SchemaRecord R>
QString toText(const R& v) {
    return v.serialize();
}
inline QString toText(const QList<qint64>& v) {
    QStringList texts;
    for (const qint64 n : v) texts.append(intToParamText(n));
    return jsonArrayOfTexts(texts);
}
// Each record becomes a JSON text inside the array, not a nested object; TextReader<QList<R>>
// accepts both on the way back.
template <SchemaRecord R>
QString toText(const QList<R>& v) {
    QStringList texts;
    for (const R& r : v) texts.append(r.serialize());
    return jsonArrayOfTexts(texts);
}

// The entry's text, or none with the serializing error line for a value that has no
// text form (a date-time that is no instant).
template <class T>
std::optional<QString> writeText(const T& v) {
    return toText(v);
}
// Being no template, this overload is preferred for a QDateTime, so an invalid one is logged and
// left out of the map rather than written.
inline std::optional<QString> writeText(const QDateTime& v) {
    if (!v.isValid()) {
        logParamSerializeError(QStringLiteral("an invalid date-time has no instant"));
        return std::nullopt;
    }
    return toText(v);
}

// --- reading a serialisable-map entry (present and not null) ---
template <class T>
struct TextReader;

// A wrong JSON type throws here, while a text that cannot be parsed is left to the calling reader,
// which returns none.
inline QString expectText(const QJsonValue& v, QLatin1String key) {
    if (!v.isString()) throw RecordTypeError(QStringLiteral("expected a text under \"%1\"").arg(key));
    return v.toString();
}

template <>
struct TextReader<qint64> {
    static std::optional<qint64> read(const QJsonValue& v, QLatin1String key) {
        return intFromParamText(expectText(v, key));
    }
};
template <>
struct TextReader<double> {
    static std::optional<double> read(const QJsonValue& v, QLatin1String key) {
        const QString text = expectText(v, key);
        const std::optional<double> value = doubleFromParamText(text);
        if (!value) logParamDeserializeError(QStringLiteral("not a number: ") + text);
        return value;
    }
};
template <>
struct TextReader<QString> {
    static std::optional<QString> read(const QJsonValue& v, QLatin1String key) { return expectText(v, key); }
};
template <>
struct TextReader<bool> {
    static std::optional<bool> read(const QJsonValue& v, QLatin1String key) {
        return boolFromParamText(expectText(v, key));
    }
};
template <>
struct TextReader<QDateTime> {
    static std::optional<QDateTime> read(const QJsonValue& v, QLatin1String key) {
        return dateTimeFromParamText(expectText(v, key));
    }
};
template <>
struct TextReader<QList<qint64>> {
    static std::optional<QList<qint64>> read(const QJsonValue& v, QLatin1String key) {
        QString error;
        const std::optional<QJsonValue> decoded = decodeJsonText(expectText(v, key), &error);
        if (!decoded) {
            logParamDeserializeError(error);
            return std::nullopt;
        }
        // An empty array gives none too, so an empty list does not come back as a set field; with
        // the family default the getter still gives an empty list.
        if (!decoded->isArray() || decoded->toArray().isEmpty()) return std::nullopt;
        QList<qint64> numbers;
        for (const QJsonValue element : decoded->toArray()) {
            // Elements that are no text or no number are dropped one by one: ["4", 5] gives just
            // 4, since toText writes the numbers as texts.
            if (!element.isString()) continue;
            if (const std::optional<qint64> n = intFromParamText(element.toString())) numbers.append(*n);
        }
        return numbers;
    }
};
// Accepts a JSON object or its text. The text null builds a record with every field unset, and a
// text holding no object is logged and leaves the field unset.
template <SchemaRecord R>
struct TextReader<R> {
    static std::optional<R> read(const QJsonValue& v, QLatin1String) { return deserializeStructParam<R>(v); }
};
// Stricter than the raw list reader below: one element that is no record throws instead of being
// skipped.
template <SchemaRecord R>
struct TextReader<QList<R>> {
    static std::optional<QList<R>> read(const QJsonValue& v, QLatin1String) {
        return deserializeStructListParam<R>(v);
    }
};

// --- reading a raw-map entry (a reply body; present and not null) ---
template <class T>
struct RawReader;

template <>
struct RawReader<QString> {
    static std::optional<QString> read(const QJsonValue& v, QLatin1String key) {
        if (!v.isString()) throw RecordTypeError(QStringLiteral("expected a string under \"%1\"").arg(key));
        return v.toString();
    }
};
template <>
struct RawReader<bool> {
    static std::optional<bool> read(const QJsonValue& v, QLatin1String key) {
        if (!v.isBool()) throw RecordTypeError(QStringLiteral("expected a boolean under \"%1\"").arg(key));
        return v.toBool();
    }
};
template <>
struct RawReader<double> {
    static std::optional<double> read(const QJsonValue& v, QLatin1String key) {
        if (!v.isDouble()) throw RecordTypeError(QStringLiteral("expected a number under \"%1\"").arg(key));
        return v.toDouble();
    }
};
template <>
struct RawReader<qint64> {
    // Any number with an integral value: 12 and 12.0 both give 12.
    static std::optional<qint64> read(const QJsonValue& v, QLatin1String key) {
        // toInteger returns the fallback for a number with a fraction, so 12.5 ends in the throw
        // below just as a text does. The lowest qint64 serves as that fallback and so cannot be
        // read as a value.
        constexpr qint64 kNone = std::numeric_limits<qint64>::min();
        const qint64 n = v.isDouble() ? v.toInteger(kNone) : kNone;
        if (n == kNone) {
            throw RecordTypeError(QStringLiteral("expected a whole number under \"%1\"").arg(key));
        }
        return n;
    }
};
template <SchemaRecord R>
struct RawReader<R> {
    static std::optional<R> read(const QJsonValue& v, QLatin1String key) {
        if (!v.isObject()) throw RecordTypeError(QStringLiteral("expected an object under \"%1\"").arg(key));
        return R::fromMap(v.toObject());
    }
};
// Non-object elements are skipped and a non-array gives none, but a wrong type inside an object
// element still throws through R::fromMap.
template <SchemaRecord R>
struct RawReader<QList<R>> {
    static std::optional<QList<R>> read(const QJsonValue& v, QLatin1String) { return getStructList<R>(v); }
};

// --- equality, hash and log text ---
inline bool equal(qint64 a, qint64 b) { return a == b; }
inline bool equal(double a, double b) { return a == b; }
inline bool equal(const QString& a, const QString& b) { return a == b; }
inline bool equal(bool a, bool b) { return a == b; }
// Same instant and the same local-or-UTC marker.
inline bool equal(const QDateTime& a, const QDateTime& b) {
    // Two invalid date-times count as equal, and hash gives 0 for both.
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    // Qt's == compares instants alone, so the marker is checked separately: noon UTC and the same
    // instant held as local time differ.
    return a.timeSpec() == b.timeSpec() && a == b;
}
template <SchemaRecord R>
bool equal(const R& a, const R& b) {
    return a == b;
}
template <class E>
bool equal(const QList<E>& a, const QList<E>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!equal(a[i], b[i])) return false;
    }
    return true;
}
// Needed for NoDefault fields, whose getter gives an optional: none equals none, but differs from
// a set 0.
template <class T>
bool equal(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || equal(*a, *b);
}

inline size_t hash(qint64 v) { return qHash(v); }
inline size_t hash(double v) { return qHash(v == 0 ? 0.0 : v); }  // 0.0 and -0.0 are equal
inline size_t hash(const QString& v) { return qHash(v); }
inline size_t hash(bool v) { return qHash(v); }
inline size_t hash(const QDateTime& v) {
    return v.isValid() ? qHashMulti(0, v.toMSecsSinceEpoch(), int(v.timeSpec())) : 0;
}
template <SchemaRecord R>
size_t hash(const R& v) {
    return v.hashCode();
}
template <class E>
size_t hash(const QList<E>& v) {
    size_t seed = v.size();
    for (const E& e : v) seed = qHashMulti(seed, hash(e));
    return seed;
}
template <class T>
size_t hash(const std::optional<T>& v) {
    // A fixed number for none keeps two unset fields equal in hash; a set value may collide with
    // it, which equal then tells apart.
    return v ? hash(*v) : 0x5bd1e995u;
}

inline QString logText(qint64 v) { return QString::number(v); }
inline QString logText(double v) { return doubleToParamText(v); }
inline QString logText(const QString& v) { return v; }
inline QString logText(bool v) { return boolToParamText(v); }
// An invalid date-time gives an empty text here, without the error line of writeText.
inline QString logText(const QDateTime& v) { return v.toString(Qt::ISODateWithMs); }
template <SchemaRecord R>
QString logText(const R& v) {
    return v.toString();
}
template <class E>
QString logText(const QList<E>& v) {
    QStringList parts;
    for (const E& e : v) parts.append(logText(e));
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

}  // namespace field_conversions
