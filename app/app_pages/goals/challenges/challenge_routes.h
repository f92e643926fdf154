#pragma once

#include <QList>

#include "kivo/nav/ff_route.h"

// The challenge list, the pages that create and edit a challenge, its detail page (the
// viewer's own member row; empty: unreadable) and the pages that add and edit a record,
// and the invitation a link opens.
QList<FFRoute> challengeRoutes();
