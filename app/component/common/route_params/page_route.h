#pragma once

#include <QString>

#include "kivo/nav/ff_route.h"

// A built page that takes no parameters.
FFRoute qmlPageRoute(const QString& name, const QString& path, bool requireAuth, const QString& componentUrl);
