/*
 * Adds the create page, with its wallets parameter, to the routes goalRoutes builds for the loan
 * kind.
 */
#include "app_pages/goals/loans/loan_routes.h"

#include "app_pages/goals/common/goal_routes.h"
#include "component/common/route_params/route_wallet_params.h"

using namespace Qt::StringLiterals;

QList<FFRoute> loanRoutes() {
    const GoalKind& loan = goalKind(GoalKindId::Loan);
    const GoalPage& create = loan.routes.create;
    FFRoute createRoute{create.name, create.path, true, {availableWalletsParam()}, {}, {}};
    // The url is worked out once and captured by value, so the builder outlives this function's
    // locals.
    createRoute.builder = [url = goalPageUrl(loan, create.name)](const FFParameters& p, bool) {
        return PageSpec{url, {{u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return goalRoutes(loan) << createRoute;
}
