#pragma once

#include <QList>
#include <QString>

#include "kivo/nav/ff_parameters.h"
#include "kivo/nav/ff_route.h"

// The page of a route whose feature is not built yet: it shows the route's name and
// each parameter the route reads, decoded by its kind (or its default when absent),
// so every route resolves and can be checked by eye.
PageSpec routePlaceholderPage(const QString& routeName, const QList<RouteParamSpec>& specs, const FFParameters& params);

// One parameter as the placeholder shows it: "none" when absent or undecodable.
QString describeRouteParam(const RouteParamSpec& spec, const FFParameters& params);
