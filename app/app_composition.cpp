/*
 * Ties the start-up sequence and the root application to the real services. Two factories return
 * structs of callables, and a third function hands callbacks to lower pieces that call back into
 * higher ones. Building the structs connects, reads and opens nothing: a service does its work
 * when the matching entry is called. Both structs carry the same syncConnect and loggedIn
 * functions, so start-up and the root reach one database service and one sign-in answer.
 */
#include "app_composition.h"

#include "app_state.h"
#include "auth/password_reset_link.h"
#include "auth/supabase_auth/auth_util.h"
#include "backend/supabase/supa_flow.h"
#include "component/common/backend_query_loading/loading_animation.h"
#include "component/notification/notification_prompt/notification_prompt.h"
#include "component/rewards/rewards_feature.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect.h"
#include "platform/deep_links/deep_link_handler.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/push_messaging/push_messaging.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"
#include "services/currency/exchange_rate_service.h"
#include "services/currency/main_currency_service.h"
#include "services/powersync/power_sync_service.h"
#include "component/security/password_prompt/password_prompt_state.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "services/push_notifications/push_notification_service.h"

namespace {

// The root's view of the user stream: one router state per current-user object.
Stream<SignInState> signInStates() {
    struct Pipe {
        StreamController<SignInState> output;
        Subscription<SupabaseUserPtr> users;
    };
    // The on-listen callback below is stored in the controller and captures this pointer, so the
    // pipe holds itself through that cycle and outlasts the return of this function.
    auto pipe = std::make_shared<Pipe>();
    // Lives for the process, as the root's one subscription does.
    pipe->output.setOnListen([pipe] {
        // Subscribed only once the output has a listener, so no user event arrives before someone
        // can receive it. The inner callback takes a raw pointer because the pipe owns this
        // subscription.
        pipe->users = dovraMoneyTrackerSupabaseUserStream().listen(
            [raw = pipe.get()](const SupabaseUserPtr& user) { raw->output.add(user->signInState()); });
    });
    return pipe->output.stream();
}

void listenForPasswordRecovery(std::function<void()> onPasswordRecovery) {
    // Static, so the subscription outlives the call. A second call assigns over it with the new
    // callback.
    static Subscription<AuthState> recovery;
    recovery = SupaFlow::client().onAuthStateChange().listen([onPasswordRecovery](const AuthState& state) {
        if (state.event == AuthChangeEvent::PasswordRecovery) onPasswordRecovery();
    });
}

QCoro::Task<void> syncConnect() { return PowerSyncService::instance().connect(); }

// The bank sheet a reconnect push opens: the wallet's bank connection.
QCoro::Task<void> openBankSheetFromPush(qint64 walletId) {
    // The row serves only to name the sheet: a wallet id without a row still opens it, with an
    // empty name.
    const WalletRepository::Rows rows = co_await RepositoryRegistry::instance().wallet().queryWalletViewById(walletId);
    const QString name = rows.isEmpty() ? QString() : rows.first().name().value_or(QString());
    co_await showWalletBankConnect(walletId, name);
}

}  // namespace

StartupServices appStartupServices() {
    StartupServices services;
    services.supaFlowInitialize = []() -> QCoro::Task<void> {
        co_await SupaFlow::initialize();
        // Must follow the awaited initialize: this line and the endpoint below both use the client
        // it sets up.
        ConnectivityService::instance().followUnansweredRequests(SupaFlow::client());
        // Pushes come from the same backend.
        PushMessaging::instance().setEndpoint(SupaFlow::client().url());
    };
    services.listenForPasswordRecovery = &listenForPasswordRecovery;
    services.appStateInitialize = [] { return FFAppState::instance().initializePersistedState(); };
    services.exchangeRatesInit = [] { return ExchangeRateService::instance().init(); };
    services.mainCurrencyInit = [] { return MainCurrencyService::instance().init(); };
    services.syncDatabaseInitialize = [] { return PowerSyncService::instance().initialize(); };
    services.syncConnect = &syncConnect;
    services.loggedIn = &loggedIn;
    return services;
}

RootServices appRootServices() {
    RootServices services;
    services.userStream = &signInStates;
    services.connectionStream = [] { return ConnectivityService::instance().connectionStream(); };
    services.loggedIn = &loggedIn;
    services.syncConnect = &syncConnect;
    // Sign-out closes the user's database, so the next user never sees its rows.
    services.syncDisconnect = [] { return PowerSyncService::instance().closeForSignOut(); };
    services.syncEnsureConnected = [] { return PowerSyncService::instance().ensureConnected(); };
    return services;
}

void installAppWiring() {
    DeepLinkHandler::setAuthLinkHandler(&handlePasswordResetLink);
    // A callback, not a value, so remote config is asked when the animation calls the reader and
    // not while the wiring is installed.
    LoadingAnimation::setRemoteValueReader([] { return getRemoteConfigString(QStringLiteral("loadingAnimation")); });
    RewardsFeature::wire();
    PushNotificationService::instance().setBankSheetOpener(&openBankSheetFromPush);
    NotificationPermission::setPrompt(&askToAllowNotifications);
    DeviceAuthentication::setPasswordPrompt(&askLoginPassword);
}
