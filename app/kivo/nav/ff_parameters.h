#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "kivo/nav/route_location.h"
#include "kivo/nav/serialization_util.h"

// The parameters of one route being built: the location's query texts and the
// navigation's extra map of ready objects. Route paths are literal segments, so there
// are no path parameters.
class FFParameters {
public:
    FFParameters() = default;
    FFParameters(RouteLocation location, QVariantMap extra)
        : location_(std::move(location)), extra_(std::move(extra)) {}

    // The navigation's extra map; empty when it has none.
    const QVariantMap& extraMap() const { return extra_; }
    // Query parameters, then the extra map's entries; the extra map wins a shared name.
    QVariantMap allParams() const;
    // No parameters at all, or only a transition in the extra map.
    bool isEmpty() const;

    // A parameter's raw value: the query text, or the extra map's ready object, which
    // takes precedence. Absent when neither holds the name.
    std::optional<QVariant> value(const QString& name) const;
    std::optional<QString> text(const QString& name) const;

    // A typed parameter: a ready object of the extra map as it is (none when it is
    // of another class), else the query text decoded by its kind.
    template <class T>
    std::optional<T> getParam(const QString& name, ParamType type) const {
        if (extra_.contains(name)) return readyObject<T>(name);
        return deserializeParam<T>(location_.queryValue(name), type);
    }
    template <class T>
    std::optional<QList<T>> getParamList(const QString& name, ParamType type) const {
        if (extra_.contains(name)) return readyObject<QList<T>>(name);
        return deserializeParamList<T>(location_.queryValue(name), type);
    }

    const RouteLocation& location() const { return location_; }

private:
    template <class T>
    std::optional<T> readyObject(const QString& name) const {
        const QVariant value = extra_.value(name);
        if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
        return value.value<T>();
    }

    RouteLocation location_;
    QVariantMap extra_;
};
