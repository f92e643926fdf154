/*
 * Connects the shell's start-up, invite and sync hooks to the singletons that do the work. The
 * lambdas stored here look up their singleton only when called, so storing them starts none of
 * that work, and they capture nothing, so they can outlive this function. The hooks have to be in
 * place before the shell calls them.
 */
#include "startup/available_services.h"

#include "app_state.h"
#include "auth/auth_hooks.h"
#include "backend/supabase/supa_flow.h"
#include "component/backend_query_loading/loading_animation.h"
#include "component/comma_text_field/comma_text_field_state.h"
#include "platform/remote_config/remote_config_util.h"
#include "services/currency/exchange_rate_service.h"
#include "services/currency/main_currency_service.h"
#include "services/powersync/power_sync_service.h"
#include "startup/shell_hooks.h"

void installAvailableServices() {
    ShellHooks& hooks = ShellHooks::instance();
    hooks.supaFlowInitialize = [] { return SupaFlow::initialize(); };
    installAuthHooks();
    hooks.appStateInitialize = [] { return FFAppState::instance().initializePersistedState(); };
    hooks.exchangeRatesInit = [] { return ExchangeRateService::instance().init(); };
    hooks.mainCurrencyInit = [] { return MainCurrencyService::instance().init(); };
    // Asked at call time, so the shell sees the invite state of that moment and not the one at
    // installation.
    hooks.walletInvitePending = [] { return FFAppState::instance().walletInvitePending(); };
    hooks.challengeInvitePending = [] { return FFAppState::instance().challengeInvitePending(); };
    hooks.syncDatabaseInitialize = [] { return PowerSyncService::instance().initialize(); };
    hooks.syncConnect = [] { return PowerSyncService::instance().connect(); };
    // Sign-out closes the user's database, so the next user never sees its rows.
    hooks.syncDisconnect = [] { return PowerSyncService::instance().closeForSignOut(); };
    hooks.syncEnsureConnected = [] { return PowerSyncService::instance().ensureConnected(); };
    // The caller names the user whose data goes; it is not read from the app state here.
    hooks.removeLocalUserData = [](const QString& userId) { return PowerSyncService::instance().removeLocalData(userId); };
    // Passes the amount text on to FFAppState, which keeps the link between the two in this
    // function.
    CommaTextFieldState::setGlobalAmountSink([](const QString& text) { FFAppState::instance().setAmountText(text); });
    // The reader asks remote config on each call instead of keeping a value found at start-up.
    LoadingAnimation::setRemoteValueReader([] { return getRemoteConfigString(QStringLiteral("loadingAnimation")); });
}
