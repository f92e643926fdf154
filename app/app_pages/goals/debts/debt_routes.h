#pragma once

#include <QList>

#include "kivo/nav/ff_route.h"

// The debt list, the pages that create and edit a debt, its detail page (which reads
// the debt again by its id; an empty map: no debt to show), and the pages that add and
// edit a record.
QList<FFRoute> debtRoutes();
