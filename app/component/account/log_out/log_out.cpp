#include "component/account/log_out/log_out.h"

#include "app_state.h"
#include "auth/sign_in_flows.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/util/log.h"

using namespace Qt::StringLiterals;

void resetAppStateForLogOut() {
    FFAppState& app = FFAppState::instance();
    app.setCategoryListExpense({});
    app.setExpenseLoopCount(0);
    app.setCategoryListIncome({});
    app.setIncomeLoopCount(0);
    app.setCurrentWalletId(0);
    CurrencyDataStruct usd;
    usd.code = u"USD"_s;
    usd.symbol = u"$"_s;
    app.setCurrency(usd);
    // Keeps the wallet's currency: the next user's first wallet starts from it.
    app.setCurrentWalletName(QString());
    app.setDovraPersonality(QString());
    app.setDovraResponseTone(QString());
    app.setDovraMoodId(4);
    app.setSelectedWallets({}, {});
}

QCoro::Task<void> logOutOfAccount(QPointer<QObject> page) {
    const QPointer<AppRouter> router = currentRouter();
    // Without telling the app state's listeners: the pages of this user are left at once.
    resetAppStateForLogOut();
    prepareAuthEvent();
    try {
        co_await authManager().signOut();
    } catch (const std::exception& e) {
        logLine(u"[auth]"_s, u"log-out: sign-out failed: "_s + QString::fromUtf8(e.what()));
    }
    clearRedirectLocation();
    if (router) goNamedAuth(*router, u"Welcome"_s, page != nullptr);
}
