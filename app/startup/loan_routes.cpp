/*
 * Builds the route records for the loan pages, each with a builder that turns the route's
 * parameters into a QML url and the page's properties. The list route takes no parameter, the
 * create route takes wallet rows and the detail route takes one loan row.
 */
#include "startup/loan_routes.h"

#include "backend/supabase/database/tables/loan_with_total.h"
#include "startup/route_wallet_params.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLoanListUrl = u"qrc:/qt/qml/Dovra/app_pages/loans/loan_list/LoanListWidget.qml"_s;
const QString kCreateLoanUrl = u"qrc:/qt/qml/Dovra/app_pages/loans/create_loan/CreateLoanWidget.qml"_s;
const QString kLoanDetailUrl = u"qrc:/qt/qml/Dovra/app_pages/loans/loan_detail/LoanDetailWidget.qml"_s;

// The name given here must equal the key the builder in loanDetailRoute reads.
RouteParamSpec loanParam() { return {u"loan"_s, ParamType::SupabaseRow, false, u"LoanWithTotalRow"_s, {}}; }

}  // namespace

FFRoute loanListRoute() {
    FFRoute route{u"LoanList"_s, u"loanList"_s, true, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kLoanListUrl, {}}; };
    return route;
}

FFRoute createLoanRoute() {
    FFRoute route{u"CreateLoan"_s, u"createLoan"_s, true,
                  {{u"availableWallet"_s, ParamType::SupabaseRow, true, u"WalletWithMembersRow"_s, {}}}, {}, {}};
    // availableWallet carries several wallets despite its singular name, hence walletMapsOf here
    // and not the single-row rowMapOf.
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kCreateLoanUrl, {{u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}

// An empty map: no loan to show ("not found").
FFRoute loanDetailRoute() {
    FFRoute route{u"LoanDetail"_s, u"loanDetail"_s, true, {loanParam()}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        // The template type has to stay the row type that loanParam names, LoanWithTotalRow.
        return PageSpec{kLoanDetailUrl, {{u"loan"_s, rowMapOf<LoanWithTotalRow>(p, u"loan"_s)}}};
    };
    return route;
}
