/*
 * Makes the routes for the savings list and for creating and editing a goal, all three for
 * signed-in users. Each function fills in an FFRoute by value and gives it a builder, which turns
 * the route's parameters into a PageSpec: a QML page and its initial properties. A parameter's
 * name has to match in the declaration and in the builder that reads it.
 */
#include "startup/savings_routes.h"

#include "backend/supabase/database/tables/savings_with_total.h"
#include "kivo/nav/param_codecs.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSavingsListUrl = u"qrc:/qt/qml/Dovra/app_pages/savings/savings/SavingsWidget.qml"_s;
const QString kCreateSavingsGoalUrl =
    u"qrc:/qt/qml/Dovra/app_pages/savings/create_savings_goal/CreateSavingsGoalWidget.qml"_s;
const QString kEditSavingsGoalUrl = u"qrc:/qt/qml/Dovra/app_pages/savings/edit_savings_goal/EditSavingsGoalWidget.qml"_s;

}  // namespace

FFRoute savingsListRoute() {
    FFRoute route{u"Savings"_s, u"savings"_s, true, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kSavingsListUrl, {}}; };
    return route;
}

FFRoute createSavingsGoalRoute() {
    FFRoute route{u"CreateSavingsGoal"_s, u"createSavingsGoal"_s, true,
                  {{u"initialType"_s, ParamType::String, false, QString(), {}}}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        // Without the parameter the page still gets initialType, as an empty string.
        return PageSpec{kCreateSavingsGoalUrl,
                        {{u"initialType"_s, p.getParam<QString>(u"initialType"_s, ParamType::String).value_or(QString())}}};
    };
    return route;
}

// The edit page gets the goal's columns (empty: unreadable).
FFRoute editSavingsGoalRoute() {
    FFRoute route{u"EditSavingsGoal"_s, u"editSavingsGoal"_s, true,
                  {{u"savings"_s, ParamType::SupabaseRow, false, u"SavingsWithTotalRow"_s, {}}}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<SavingsWithTotalRow> goal;
        // Reading the row can throw; caught here, a bad parameter still opens the page, with an
        // empty map.
        try {
            goal = p.getParam<SavingsWithTotalRow>(u"savings"_s, ParamType::SupabaseRow);
        } catch (const std::exception&) {
            goal.reset();
        }
        return PageSpec{kEditSavingsGoalUrl, {{u"savings"_s, goal ? goal->data().toVariantMap() : QVariantMap()}}};
    };
    return route;
}
