#include "app_pages/goals/savings/savings_routes.h"

#include "app_pages/goals/common/goal_routes.h"
#include "kivo/nav/param_codecs.h"

using namespace Qt::StringLiterals;

// The detail page (one-off) reads the goal again by its id; an empty map: no goal to
// show. The recurring goal's detail page is as the one-off page; the period shown is the
// app state's, set by the page that opens it. The create page may be told which type
// of goal to start with.
QList<FFRoute> savingsRoutes() {
    const GoalKind& savings = goalKind(GoalKindId::Savings);
    QList<FFRoute> routes = goalRoutes(savings);
    routes.append(goalPageRoute(savings, {u"SavingsDetailRecurring"_s, u"savingsDetailRecurring"_s}));

    const GoalPage& create = savings.routes.create;
    FFRoute createRoute{create.name, create.path, true, {{u"initialType"_s, ParamType::String, false, QString(), {}}}, {}, {}};
    createRoute.builder = [url = goalPageUrl(savings, create.name)](const FFParameters& p, bool) {
        return PageSpec{url, {{u"initialType"_s, p.getParam<QString>(u"initialType"_s, ParamType::String).value_or(QString())}}};
    };
    routes.append(createRoute);
    return routes;
}
