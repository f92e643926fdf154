#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "kivo/nav/route_location.h"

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

    const RouteLocation& location() const { return location_; }

private:
    RouteLocation location_;
    QVariantMap extra_;
};
