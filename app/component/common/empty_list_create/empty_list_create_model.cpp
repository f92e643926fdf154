/*
 * Chooses the create page for an empty list from three flags and pushes its route.
 */
#include "component/common/empty_list_create/empty_list_create_model.h"

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"

QString EmptyListCreateModel::routeFor(bool isSavings, bool isLoan, bool isChallenge) {
    if (isSavings) return QStringLiteral("CreateSavingsGoal");
    if (isLoan) return QStringLiteral("CreateLoan");
    if (isChallenge) return QStringLiteral("CreateChallenge");
    return QStringLiteral("CreateDebtClearance");
}

// The route is worked out at the tap from the current flags; without a current router nothing
// happens.
void EmptyListCreateModel::open() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(routeName());
}
