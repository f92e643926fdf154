#include "app_pages/goals/savings/savings_routes.h"

#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "kivo/nav/param_codecs.h"
#include "component/common/route_params/route_row_map.h"
#include "component/common/route_params/route_wallet_params.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSavingsListUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/savings/savings/SavingsWidget.qml"_s;
const QString kCreateSavingsGoalUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/savings/create_savings_goal/CreateSavingsGoalWidget.qml"_s;
const QString kEditSavingsGoalUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/savings/edit_savings_goal/EditSavingsGoalWidget.qml"_s;
const QString kSavingsDetailOneOffUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/savings/savings_detail_one_off/SavingsDetailOneOffWidget.qml"_s;
const QString kSavingsDetailRecurringUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/savings/savings_detail_recurring/SavingsDetailRecurringWidget.qml"_s;
const QString kAddSavingsRecordUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/savings/add_savings_record/AddSavingsRecordWidget.qml"_s;
const QString kEditSavingsRecordUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/savings/edit_savings_record/EditSavingsRecordWidget.qml"_s;

RouteParamSpec goalParam() { return {u"savings"_s, ParamType::SupabaseRow, false, u"SavingsWithTotalRow"_s, {}}; }
RouteParamSpec walletsParam() {
    return {u"availableWallet"_s, ParamType::SupabaseRow, true, u"WalletWithMembersRow"_s, {}};
}

// A page of one goal, given as the route's "savings" row.
FFRoute goalPageRoute(const QString& name, const QString& path, const QString& url) {
    FFRoute route{name, path, true, {goalParam()}, {}, {}};
    route.builder = [url](const FFParameters& p, bool) {
        return PageSpec{url, {{u"savings"_s, rowMapOf<SavingsWithTotalRow>(p, u"savings"_s)}}};
    };
    return route;
}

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
        return PageSpec{kCreateSavingsGoalUrl,
                        {{u"initialType"_s, p.getParam<QString>(u"initialType"_s, ParamType::String).value_or(QString())}}};
    };
    return route;
}

// The edit page gets the goal's columns (empty: unreadable).
FFRoute editSavingsGoalRoute() { return goalPageRoute(u"EditSavingsGoal"_s, u"editSavingsGoal"_s, kEditSavingsGoalUrl); }

// The page reads the goal again by its id; an empty map: no goal to show.
FFRoute savingsDetailOneOffRoute() {
    return goalPageRoute(u"SavingsDetailOneOff"_s, u"savingsDetailOneOff"_s, kSavingsDetailOneOffUrl);
}

// As the one-off page; the period shown is the app state's, set by the page that opens this one.
FFRoute savingsDetailRecurringRoute() {
    return goalPageRoute(u"SavingsDetailRecurring"_s, u"savingsDetailRecurring"_s, kSavingsDetailRecurringUrl);
}

FFRoute addSavingsRecordRoute() {
    FFRoute route{u"AddSavingsRecord"_s, u"addSavingsTransaction"_s, true, {walletsParam(), goalParam()}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kAddSavingsRecordUrl,
                        {{u"savings"_s, rowMapOf<SavingsWithTotalRow>(p, u"savings"_s)},
                         {u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}

// "fromSavings" is accepted and not used.
FFRoute editSavingsRecordRoute() {
    FFRoute route{u"EditSavingsRecord"_s, u"editSavingsRecord"_s, true,
                  {walletsParam(), goalParam(),
                   {u"savingsTransaction"_s, ParamType::SupabaseRow, false, u"InputSavingsViewRow"_s, {}},
                   {u"fromSavings"_s, ParamType::Bool, false, QString(), {}}},
                  {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kEditSavingsRecordUrl,
                        {{u"savings"_s, rowMapOf<SavingsWithTotalRow>(p, u"savings"_s)},
                         {u"savingsTransaction"_s, rowMapOf<InputSavingsViewRow>(p, u"savingsTransaction"_s)},
                         {u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}
