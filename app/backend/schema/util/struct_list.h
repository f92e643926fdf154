#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "backend/schema/util/record_type_error.h"
#include "kivo/nav/json_text.h"
#include "kivo/nav/param_text_forms.h"

// Records from a raw JSON list: the object elements, in order, through the builder
// (a record's fromMap); other elements are skipped. No list when the value is no array.
template <class R, class Builder>
std::optional<QList<R>> getStructList(const QJsonValue& value, Builder build) {
    if (!value.isArray()) return std::nullopt;
    QList<R> records;
    for (const QJsonValue element : value.toArray()) {
        if (element.isObject()) records.append(build(element.toObject()));
    }
    return records;
}

template <class R>
std::optional<QList<R>> getStructList(const QJsonValue& value) {
    return getStructList<R>(value, &R::fromMap);
}

namespace struct_param_detail {

// One record from a serialisable-map entry: an object, or the JSON text of one
// (the text null standing for an empty object). Throws on a value that is neither
// an object nor a text; a text holding no object gives none with the error line.
template <class R, class Builder>
std::optional<R> readOne(const QJsonValue& value, Builder& build) {
    if (value.isObject()) return build(value.toObject());
    if (!value.isString()) throw RecordTypeError(QStringLiteral("expected a record or its JSON text"));
    QString error;
    const std::optional<QJsonValue> decoded = decodeJsonText(value.toString(), &error);
    if (decoded && decoded->isObject()) return build(decoded->toObject());
    if (decoded && decoded->isNull()) return build(QJsonObject());
    logParamDeserializeError(decoded ? QStringLiteral("a record's text holds no JSON object") : error);
    return std::nullopt;
}

}  // namespace struct_param_detail

// A nested record from one entry of a serialisable map; the builder is the nested
// record's fromSerializableMap. Null gives none.
template <class R, class Builder>
std::optional<R> deserializeStructParam(const QJsonValue& value, Builder build) {
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    return struct_param_detail::readOne<R>(value, build);
}

template <class R>
std::optional<R> deserializeStructParam(const QJsonValue& value) {
    return deserializeStructParam<R>(value, &R::fromSerializableMap);
}

// A list of records from one entry: an array, or the JSON text of one, whose every
// element is a record or its text. An element that gives no record fails the whole
// list with a type error; a value that is no array gives none silently.
template <class R, class Builder>
std::optional<QList<R>> deserializeStructListParam(const QJsonValue& value, Builder build) {
    QJsonValue list = value;
    if (!list.isArray()) {
        if (!value.isString()) return std::nullopt;
        const std::optional<QJsonValue> decoded = decodeJsonText(value.toString());
        if (!decoded || !decoded->isArray()) return std::nullopt;
        list = *decoded;
    }
    QList<R> records;
    for (const QJsonValue element : list.toArray()) {
        std::optional<R> record = struct_param_detail::readOne<R>(element, build);
        if (!record) throw RecordTypeError(QStringLiteral("a list element is no record"));
        records.append(std::move(*record));
    }
    return records;
}

template <class R>
std::optional<QList<R>> deserializeStructListParam(const QJsonValue& value) {
    return deserializeStructListParam<R>(value, &R::fromSerializableMap);
}
