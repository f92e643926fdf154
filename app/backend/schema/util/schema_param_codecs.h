#pragma once

#include <QString>
#include <optional>

#include "backend/schema/enums/enums.h"
#include "backend/schema/util/field_conversions.h"
#include "kivo/nav/param_codecs.h"

// Route parameter codecs for the data model's own types: a record travels as its
// serialised map, an enumeration member as its stored name. They sit here, beside the
// types, because the router's kit knows nothing of the data model.

template <SchemaRecord R>
struct ParamCodec<R> {
    static constexpr ParamType kind = ParamType::DataStruct;
    static std::optional<QString> write(const R& value) { return value.serialize(); }
    static std::optional<R> read(const QString& text) { return R::fromSerializableMap(decodeParamObject(text, true)); }
};

template <SchemaEnum E>
struct ParamCodec<E> {
    static constexpr ParamType kind = ParamType::Enum;
    static std::optional<QString> write(E value) {
        if (std::size_t(value) >= EnumMembers<E>::names.size()) return std::nullopt;
        return enumName(value);
    }
    static std::optional<E> read(const QString& text) { return deserializeEnum<E>(text); }
};
