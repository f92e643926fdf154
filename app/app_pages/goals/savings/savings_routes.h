#pragma once

#include <QList>

#include "kivo/nav/ff_route.h"

// The savings goal list, the pages that create and edit a goal, the one-off goal's
// and the recurring goal's detail pages, and the pages that add and edit a record.
QList<FFRoute> savingsRoutes();
