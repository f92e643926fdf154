#include "kivo/util/value_helpers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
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
    logLine(QStringLiteral("[cast]"), QStringLiteral("expected %2, got %1").arg(QLatin1String(typeName(value)),
                                                                           QLatin1String(wanted)));
    return std::nullopt;
}

bool isAbsent(const QJsonValue& value) { return value.isNull() || value.isUndefined(); }

}  // namespace

template <>
std::optional<double> castToType<double>(const QJsonValue& value) {
    if (isAbsent(value)) return std::nullopt;
    if (!value.isDouble()) return mismatch<double>(value, "number");
    return value.toDouble();
}

template <>
std::optional<qint64> castToType<qint64>(const QJsonValue& value) {
    if (isAbsent(value)) return std::nullopt;
    const double n = value.toDouble();
    // Beyond 2^63 a double no longer names one integer.
    if (!value.isDouble() || n != std::trunc(n) || std::fabs(n) >= 9.2233720368547758e18) {
        return mismatch<qint64>(value, "whole number");
    }
    return qint64(n);
}

template <>
std::optional<int> castToType<int>(const QJsonValue& value) {
    const std::optional<qint64> n = castToType<qint64>(value);
    if (!n) return std::nullopt;
    if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        return mismatch<int>(value, "32-bit whole number");
    }
    return int(*n);
}

template <>
std::optional<QString> castToType<QString>(const QJsonValue& value) {
    if (isAbsent(value)) return std::nullopt;
    if (!value.isString()) return mismatch<QString>(value, "text");
    return value.toString();
}

template <>
std::optional<bool> castToType<bool>(const QJsonValue& value) {
    if (isAbsent(value)) return std::nullopt;
    if (!value.isBool()) return mismatch<bool>(value, "boolean");
    return value.toBool();
}

template <>
std::optional<QJsonObject> castToType<QJsonObject>(const QJsonValue& value) {
    if (isAbsent(value)) return std::nullopt;
    if (!value.isObject()) return mismatch<QJsonObject>(value, "object");
    return value.toObject();
}

template <>
std::optional<QJsonArray> castToType<QJsonArray>(const QJsonValue& value) {
    if (isAbsent(value)) return std::nullopt;
    if (!value.isArray()) return mismatch<QJsonArray>(value, "list");
    return value.toArray();
}

QString maybeHandleOverflow(const QString& text, int maxChars, const QString& replacement) {
    if (maxChars < 0 || text.size() <= maxChars) return text;
    return text.left(maxChars) + replacement;
}

bool walletNotWithinAvailableList(const QList<int>& available, const QList<int>& selected) {
    for (const int id : selected) {
        if (!available.contains(id)) return true;
    }
    return false;
}
