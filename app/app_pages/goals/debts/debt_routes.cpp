/*
 * Joins the shared goal routes of the debt kind with its plain create route.
 */
#include "app_pages/goals/debts/debt_routes.h"

#include "app_pages/goals/common/goal_routes.h"

QList<FFRoute> debtRoutes() {
    const GoalKind& debt = goalKind(GoalKindId::Debt);
    return goalRoutes(debt) << plainCreateGoalRoute(debt);
}
