#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>
#include <tuple>

#include "backend/schema/util/field_conversions.h"
#include "backend/schema/util/record_field.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "kivo/nav/json_text.h"

// A record's serialisable map: one text per set field, in field order.
using SerializableMap = TextEntries;

// The shared shape of every schema record. A record derives from
// BaseStruct<ItsClass, "ItsClass">, holds its fields as Field members, and lists them in
// field order in fieldsOf:
//
//   struct CurrencyDataStruct : BaseStruct<CurrencyDataStruct, "CurrencyDataStruct"> {
//       Field<QString, "code", FixedText{"USD"}> code;
//       Field<QString, "symbol", FixedText{"$"}> symbol;
//       static auto fieldsOf(auto& self) { return std::tie(self.code, self.symbol); }
//   };
//
// Reading a map throws RecordTypeError on a value of the wrong type; no record is
// made then. Unset fields are left out of every written form.
template <class Derived, FixedText Name>
class BaseStruct {
public:
    static QString className() { return QString::fromLatin1(Name.chars, qsizetype(Name.size())); }

    SerializableMap toSerializableMap() const {
        SerializableMap map;
        forEachField(self(), [&](const auto& field) {
            if (!field.isSet()) return;
            if (std::optional<QString> text = field_conversions::writeText(*field.held())) {
                map.append({QString(field.key()), *text});
            }
        });
        return map;
    }

    // Compact JSON text of the serialisable map, members in field order.
    QString serialize() const { return jsonObjectOfTexts(toSerializableMap()); }

    // For logs only: ClassName({key: value, ...}).
    QString toString() const {
        QStringList entries;
        forEachField(self(), [&](const auto& field) {
            if (field.isSet()) entries.append(field.key() + QStringLiteral(": ") + field_conversions::logText(*field.held()));
        });
        return className() + QStringLiteral("({") + entries.join(QStringLiteral(", ")) + QStringLiteral("})");
    }

    // Reads a serialisable map (every value a text, nested records as JSON text).
    static Derived fromSerializableMap(const QJsonObject& map) {
        return readFields<field_conversions::TextReader>(map);
    }

    // Reads a raw map (a decoded reply body, values keep their JSON types).
    static Derived fromMap(const QJsonObject& map) { return readFields<field_conversions::RawReader>(map); }

    // A record when the value is a JSON object, otherwise none. Still throws on a
    // field of the wrong type inside the object.
    static std::optional<Derived> maybeFromMap(const QJsonValue& value) {
        if (!value.isObject()) return std::nullopt;
        return fromMap(value.toObject());
    }

    // Equal hashes for equal records: the getters' values in field order.
    size_t hashCode() const {
        size_t seed = qHash(className());
        forEachField(self(), [&](const auto& field) { seed = qHashMulti(seed, field_conversions::hash(field())); });
        return seed;
    }

    // Field by field through the getters, so an unset field equals the same field
    // set to its default.
    friend bool operator==(const Derived& a, const Derived& b) {
        return std::apply(
            [&](const auto&... fa) {
                return std::apply(
                    [&](const auto&... fb) { return (field_conversions::equal(fa(), fb()) && ...); },
                    Derived::fieldsOf(b));
            },
            Derived::fieldsOf(a));
    }

    friend size_t qHash(const Derived& record, size_t seed = 0) { return qHashMulti(seed, record.hashCode()); }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    // Every field from its entry; a missing or null entry leaves the field unset.
    template <template <class> class Reader>
    static Derived readFields(const QJsonObject& map) {
        Derived record;
        forEachField(record, [&](auto& field) {
            using T = typename std::remove_cvref_t<decltype(field)>::ValueType;
            const QJsonValue value = map.value(field.key());
            if (value.isNull() || value.isUndefined()) return;
            field = Reader<T>::read(value, field.key());
        });
        return record;
    }

    template <class Self, class Visit>
    static void forEachField(Self& record, Visit&& visit) {
        std::apply([&](auto&... fields) { (visit(fields), ...); }, Derived::fieldsOf(record));
    }
};
