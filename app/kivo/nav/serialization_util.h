#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <utility>

#include "kivo/nav/json_text.h"
#include "kivo/nav/param_codecs.h"
#include "kivo/nav/param_text_forms.h"
#include "kivo/nav/param_type.h"

// The text form of a route parameter and its way back. The C++ type of the value
// picks the codec; the kind is checked against it, so a value never travels under
// a kind it cannot be read back as. Every failure gives none for that parameter,
// with "Error serializing parameter: ..." or "Error deserializing parameter: ..."
// in the debug log.

namespace serialization_detail {

template <class T>
bool kindMatches(ParamType type, bool serializing) {
    if (type == ParamCodec<T>::kind) return true;
    const QString error = QStringLiteral("the value's type does not travel as kind %1").arg(int(type));
    serializing ? logParamSerializeError(error) : logParamDeserializeError(error);
    return false;
}

template <class T>
std::optional<QString> writeOne(const T& value) {
    try {
        return ParamCodec<T>::write(value);
    } catch (const std::exception& e) {
        logParamSerializeError(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

template <class T>
std::optional<T> readOne(const QString& text) {
    try {
        return ParamCodec<T>::read(text);
    } catch (const std::exception& e) {
        logParamDeserializeError(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

}  // namespace serialization_detail

template <class T>
std::optional<QString> serializeParam(const std::optional<T>& value, ParamType type) {
    if (!value || !serialization_detail::kindMatches<T>(type, true)) return std::nullopt;
    return serialization_detail::writeOne(*value);
}

template <class T>
std::optional<QString> serializeParam(const T& value, ParamType type) {
    return serializeParam(std::optional<T>(value), type);
}

// A list: a JSON array of the items' texts; items that give none are left out.
template <class T>
std::optional<QString> serializeParamList(const std::optional<QList<T>>& values, ParamType type) {
    if (!values || !serialization_detail::kindMatches<T>(type, true)) return std::nullopt;
    QStringList texts;
    for (const T& item : *values) {
        if (std::optional<QString> text = serialization_detail::writeOne(item)) texts.append(*text);
    }
    return jsonArrayOfTexts(texts);
}

template <class T>
std::optional<QString> serializeParamList(const QList<T>& values, ParamType type) {
    return serializeParamList(std::optional<QList<T>>(values), type);
}

template <class T>
std::optional<T> deserializeParam(const std::optional<QString>& text, ParamType type) {
    if (!text || !serialization_detail::kindMatches<T>(type, false)) return std::nullopt;
    return serialization_detail::readOne<T>(*text);
}

// A list from a JSON array of texts. Not JSON: the error line and none; not an
// array, or an empty one: none; elements that are no text or give none are dropped.
template <class T>
std::optional<QList<T>> deserializeParamList(const std::optional<QString>& text, ParamType type) {
    if (!text || !serialization_detail::kindMatches<T>(type, false)) return std::nullopt;
    QString error;
    const std::optional<QJsonValue> decoded = decodeJsonText(*text, &error);
    if (!decoded) {
        logParamDeserializeError(error);
        return std::nullopt;
    }
    if (!decoded->isArray() || decoded->toArray().isEmpty()) return std::nullopt;
    QList<T> items;
    for (const QJsonValue element : decoded->toArray()) {
        if (!element.isString()) continue;
        if (std::optional<T> item = serialization_detail::readOne<T>(element.toString())) {
            items.append(std::move(*item));
        }
    }
    return items;
}

// A route's query as built by a page: each name with its text, or none.
using ParamEntries = QList<std::pair<QString, std::optional<QString>>>;

// The entries that hold a text, in their order.
TextEntries withoutNulls(const ParamEntries& params);
