#pragma once

#include <QList>
#include <QString>

#include "app_pages/goals/common/goal_kind.h"
#include "kivo/nav/ff_route.h"

// The routes of a kind's pages, built from the kind's table, so its page names, paths,
// parameter names and row types are said once.

// The view of a page of the kind (see GoalPage).
QString goalPageUrl(const GoalKind& kind, const QString& pageName);

// The list (no parameters), the detail and edit pages (the goal row alone), and the
// add-record page (the goal, after the wallets when the kind offers them) and the
// edit-record page (as the add page, then the record and the opened-from-detail flag
// when the kind has one). The create page is each kind's own.
QList<FFRoute> goalRoutes(const GoalKind& kind);

// A page of the kind whose only parameter is the goal row.
FFRoute goalPageRoute(const GoalKind& kind, const GoalPage& page);
// The kind's create page, for a kind whose create page takes no parameters.
FFRoute plainCreateGoalRoute(const GoalKind& kind);
