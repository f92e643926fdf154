#pragma once

#include <QList>
#include <QString>

#include "kivo/nav/ff_parameters.h"
#include "kivo/nav/ff_route.h"

// The page of a route whose feature is not built yet: a back control, the route's
// title and a "coming soon" line. It is handed each parameter the route reads,
// decoded by its kind (or its default when absent), so every route resolves.
PageSpec routePlaceholderPage(const QString& routeName, const QList<RouteParamSpec>& specs, const FFParameters& params);

// The same page as the body of a tab, which is a root: no back control.
PageSpec tabPlaceholderPage(const QString& routeName);

// One parameter as the placeholder shows it: "none" when absent or undecodable.
QString describeRouteParam(const RouteParamSpec& spec, const FFParameters& params);
