#include "app_pages/goals/loans/loan_routes.h"

#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "component/common/route_params/route_row_map.h"
#include "component/common/route_params/route_wallet_params.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLoanListUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/loans/loan_list/LoanListWidget.qml"_s;
const QString kCreateLoanUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/loans/create_loan/CreateLoanWidget.qml"_s;
const QString kLoanDetailUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/loans/loan_detail/LoanDetailWidget.qml"_s;
const QString kEditLoanUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/loans/edit_loan/EditLoanWidget.qml"_s;
const QString kAddLoanPaymentUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/loans/add_loan_payment/AddLoanPaymentWidget.qml"_s;
const QString kEditLoanPaymentUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/loans/edit_loan_payment/EditLoanPaymentWidget.qml"_s;

RouteParamSpec loanParam() { return {u"loan"_s, ParamType::SupabaseRow, false, u"LoanWithTotalRow"_s, {}}; }

// A page over the loan alone.
FFRoute loanPageRoute(const QString& name, const QString& path, const QString& url) {
    FFRoute route{name, path, true, {loanParam()}, {}, {}};
    route.builder = [url](const FFParameters& p, bool) {
        return PageSpec{url, {{u"loan"_s, rowMapOf<LoanWithTotalRow>(p, u"loan"_s)}}};
    };
    return route;
}

}  // namespace

FFRoute loanListRoute() {
    FFRoute route{u"LoanList"_s, u"loanList"_s, true, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kLoanListUrl, {}}; };
    return route;
}

FFRoute createLoanRoute() {
    FFRoute route{u"CreateLoan"_s, u"createLoan"_s, true,
                  {{u"availableWallet"_s, ParamType::SupabaseRow, true, u"WalletWithMembersRow"_s, {}}}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kCreateLoanUrl, {{u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}

// An empty map: no loan to show ("not found").
FFRoute loanDetailRoute() { return loanPageRoute(u"LoanDetail"_s, u"loanDetail"_s, kLoanDetailUrl); }

FFRoute editLoanRoute() { return loanPageRoute(u"EditLoan"_s, u"editLoan"_s, kEditLoanUrl); }

FFRoute addLoanPaymentRoute() { return loanPageRoute(u"AddLoanPayment"_s, u"addLoanPayment"_s, kAddLoanPaymentUrl); }

FFRoute editLoanPaymentRoute() {
    FFRoute route{u"EditLoanPayment"_s, u"editLoanPayment"_s, true,
                  {loanParam(), {u"payment"_s, ParamType::SupabaseRow, false, u"InputRow"_s, {}}}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kEditLoanPaymentUrl, {{u"loan"_s, rowMapOf<LoanWithTotalRow>(p, u"loan"_s)},
                                              {u"payment"_s, rowMapOf<InputRow>(p, u"payment"_s)}}};
    };
    return route;
}
