#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "kivo/nav/ff_parameters.h"
#include "kivo/nav/param_type.h"

// One parameter a route's page takes: its name, kind, whether it is a list, the
// record or row class for records and rows, and the value the page gets without it.
struct RouteParamSpec {
    QString name;
    ParamType kind = ParamType::String;
    bool isList = false;
    QString className;
    QVariant defaultValue;

    // Records and rows are whole objects: they may travel only inside the app.
    bool carriesObject() const { return kind == ParamType::DataStruct || kind == ParamType::SupabaseRow; }
};

// What the page stack shows for a route: a QML component and its initial properties.
struct PageSpec {
    QString componentUrl;
    QVariantMap properties;
    friend bool operator==(const PageSpec&, const PageSpec&) = default;
};

// Builds a route's page from its parameters; signedIn tells the root content which
// page to show.
using RouteBuilder = std::function<PageSpec(const FFParameters& params, bool signedIn)>;

// One route description. The root "/" holds every other route as a child; a child's
// path is one segment without the leading slash.
struct FFRoute {
    QString name;
    QString path;
    bool requireAuth = false;
    QList<RouteParamSpec> params;
    RouteBuilder builder;
    QList<FFRoute> routes;
    // Where a link from outside the app (a deep link, a widget, an invitation) to this
    // route goes instead at this moment; none, or no rule, opens the route itself.
    std::function<std::optional<QString>()> outsideLinkDetour;
    // The page works on a row or record the app hands it (an entry, a goal, a wallet):
    // a link from outside, which can carry none, never opens it.
    bool worksOnRow = false;

    // The location of a child route: "/" followed by its segment.
    QString location() const { return path == QLatin1String("/") ? path : QLatin1Char('/') + path; }
    const RouteParamSpec* param(const QString& paramName) const;
};
