#include "app_pages/goals/debts/debt_routes.h"

#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input_debt_view.h"
#include "kivo/nav/param_codecs.h"
#include "component/common/route_params/route_row_map.h"
#include "component/common/route_params/route_wallet_params.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDebtListUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/debts/debt/DebtWidget.qml"_s;
const QString kCreateDebtUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/debts/create_debt_clearance/CreateDebtClearanceWidget.qml"_s;
const QString kEditDebtUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/debts/edit_debt_clerance/EditDebtCleranceWidget.qml"_s;
const QString kDebtDetailUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/debts/debt_detail/DebtDetailWidget.qml"_s;
const QString kAddDebtRecordUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/debts/add_debt_record/AddDebtRecordWidget.qml"_s;
const QString kEditDebtRecordUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/debts/edit_debt_record/EditDebtRecordWidget.qml"_s;

RouteParamSpec debtParam() { return {u"debt"_s, ParamType::SupabaseRow, false, u"DebtWithTotalRow"_s, {}}; }
RouteParamSpec walletsParam() {
    return {u"availableWallet"_s, ParamType::SupabaseRow, true, u"WalletWithMembersRow"_s, {}};
}
QVariantMap debtOf(const FFParameters& p) { return rowMapOf<DebtWithTotalRow>(p, u"debt"_s); }

// A page whose only parameter is the debt.
FFRoute debtPageRoute(const QString& name, const QString& path, const QString& url) {
    FFRoute route{name, path, true, {debtParam()}, {}, {}, {}};
    route.builder = [url](const FFParameters& p, bool) { return PageSpec{url, {{u"debt"_s, debtOf(p)}}}; };
    return route;
}

}  // namespace

FFRoute debtListRoute() {
    FFRoute route{u"Debt"_s, u"debt"_s, true, {}, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kDebtListUrl, {}}; };
    return route;
}

FFRoute createDebtClearanceRoute() {
    FFRoute route{u"CreateDebtClearance"_s, u"createDebtClerance"_s, true, {}, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kCreateDebtUrl, {}}; };
    return route;
}

FFRoute editDebtCleranceRoute() { return debtPageRoute(u"EditDebtClerance"_s, u"editDebtClearance"_s, kEditDebtUrl); }

// The page reads the debt again by its id; an empty map: no debt to show.
FFRoute debtDetailRoute() { return debtPageRoute(u"DebtDetail"_s, u"debtDetail"_s, kDebtDetailUrl); }

FFRoute addDebtRecordRoute() {
    FFRoute route{u"AddDebtRecord"_s, u"addDebtRecord"_s, true, {walletsParam(), debtParam()}, {}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kAddDebtRecordUrl, {{u"debt"_s, debtOf(p)}, {u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}

// "fromDebt" is accepted and not used.
FFRoute editDebtRecordRoute() {
    FFRoute route{u"EditDebtRecord"_s, u"editDebtRecord"_s, true,
                  {walletsParam(), debtParam(),
                   {u"debtTransaction"_s, ParamType::SupabaseRow, false, u"InputDebtViewRow"_s, {}},
                   {u"fromDebt"_s, ParamType::Bool, false, QString(), {}}},
                  {}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kEditDebtRecordUrl,
                        {{u"debt"_s, debtOf(p)},
                         {u"debtTransaction"_s, rowMapOf<InputDebtViewRow>(p, u"debtTransaction"_s)},
                         {u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}
