/*
 * Converts loosely typed JSON values to exact types, and holds small text and list checks. Each
 * castToType specialisation passes castWith a test and a reader; a failed test goes through
 * mismatch, which logs the two type names but not the value itself.
 */
#include "kivo/util/value_helpers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <limits>

#include "kivo/util/log.h"

namespace {

const char* typeName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return "boolean";
    case QJsonValue::Double: return "number";
    case QJsonValue::String: return "text";
    case QJsonValue::Array: return "list";
    case QJsonValue::Object: return "object";
    default: return "null";
    }
}

template <class T>
std::optional<T> mismatch(const QJsonValue& value, const char* wanted) {
    // The markers are numbered by argument, not by position: %1 is the type found, %2 the type
    // wanted.
    logLine(QStringLiteral("[cast]"), QStringLiteral("expected %2, got %1").arg(QLatin1String(typeName(value)),
                                                                           QLatin1String(wanted)));
    return std::nullopt;
}

// Absent stays absent; a value that fits is read, any other gives none and a log line.
template <class T, class Fits, class Read>
std::optional<T> castWith(const QJsonValue& value, const char* wanted, Fits fits, Read read) {
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    if (!fits(value)) return mismatch<T>(value, wanted);
    return read(value);
}

// Beyond 2^63 a double no longer names one integer.
bool isWholeNumber(const QJsonValue& value) {
    const double n = value.toDouble();
    // isDouble is needed because a text reads as 0, which would pass as whole. 3.5 fails against
    // its truncation 3, and the strict bound keeps the later cast to qint64 in range.
    return value.isDouble() && n == std::trunc(n) && std::fabs(n) < 9.2233720368547758e18;
}

// 2147483648 is whole but one above the largest int, so it is refused here rather than overflowing
// in the cast.
bool isIntSized(const QJsonValue& value) {
    const double n = value.toDouble();
    return isWholeNumber(value) && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

// The header declares the template without a body, so a type can be converted only if it has a
// specialisation like these.
template <>
std::optional<double> castToType<double>(const QJsonValue& value) {
    return castWith<double>(value, "number", std::mem_fn(&QJsonValue::isDouble), [](auto& v) { return v.toDouble(); });
}

template <>
std::optional<qint64> castToType<qint64>(const QJsonValue& value) {
    return castWith<qint64>(value, "whole number", isWholeNumber, [](auto& v) { return qint64(v.toDouble()); });
}

template <>
std::optional<int> castToType<int>(const QJsonValue& value) {
    return castWith<int>(value, "32-bit whole number", isIntSized, [](auto& v) { return int(v.toDouble()); });
}

template <>
std::optional<QString> castToType<QString>(const QJsonValue& value) {
    return castWith<QString>(value, "text", std::mem_fn(&QJsonValue::isString), [](auto& v) { return v.toString(); });
}

template <>
std::optional<bool> castToType<bool>(const QJsonValue& value) {
    return castWith<bool>(value, "boolean", std::mem_fn(&QJsonValue::isBool), [](auto& v) { return v.toBool(); });
}

template <>
std::optional<QJsonObject> castToType<QJsonObject>(const QJsonValue& value) {
    return castWith<QJsonObject>(value, "object", std::mem_fn(&QJsonValue::isObject),
                                 [](auto& v) { return v.toObject(); });
}

template <>
std::optional<QJsonArray> castToType<QJsonArray>(const QJsonValue& value) {
    return castWith<QJsonArray>(value, "list", std::mem_fn(&QJsonValue::isArray), [](auto& v) { return v.toArray(); });
}

// A negative maxChars means no limit. The replacement comes on top of the limit: "abcdef" cut at 3
// with "..." gives "abc...", six characters in all.
QString maybeHandleOverflow(const QString& text, int maxChars, const QString& replacement) {
    if (maxChars < 0 || text.size() <= maxChars) return text;
    return text.left(maxChars) + replacement;
}

// Stops at the first missing id: available 1, 2, 3 with selected 1, 4 gives true. An empty
// selection gives false.
bool walletNotWithinAvailableList(const QList<int>& available, const QList<int>& selected) {
    for (const int id : selected) {
        if (!available.contains(id)) return true;
    }
    return false;
}
