#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QJsonValue>
#include <QString>
#include <cmath>
#include <optional>

// Members of a stored JSON object read as a strict decoder reads them: a member that is
// missing, null or of another type is a failure (none), never a default. Integers may be
// written with a ".0".
namespace StrictJson {

inline std::optional<QString> text(const QJsonObject& o, const char* name) {
    const QJsonValue v = o.value(QLatin1String(name));
    if (!v.isString()) return std::nullopt;
    return v.toString();
}

inline std::optional<double> number(const QJsonObject& o, const char* name) {
    const QJsonValue v = o.value(QLatin1String(name));
    if (!v.isDouble()) return std::nullopt;
    return v.toDouble();
}

inline std::optional<qint64> integer(const QJsonObject& o, const char* name) {
    const std::optional<double> n = number(o, name);
    if (!n || std::trunc(*n) != *n || std::fabs(*n) > 9.0e15) return std::nullopt;
    return qint64(*n);
}

// A stored JSON array, each element decoded: all or nothing. No text, an empty text,
// something other than an array, or one element that does not decode gives no elements.
template <typename T, typename Decode>
QList<T> arrayOf(const std::optional<QString>& stored, Decode decode) {
    if (!stored || stored->isEmpty()) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(stored->toUtf8());
    if (!doc.isArray()) return {};
    QList<T> decoded;
    for (const QJsonValue& element : doc.array()) {
        if (!element.isObject()) return {};
        const std::optional<T> one = decode(element.toObject());
        if (!one) return {};
        decoded.append(*one);
    }
    return decoded;
}

}  // namespace StrictJson
