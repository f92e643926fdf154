#include "startup/startup_sequence.h"

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/dovra_meta.h"
#include "platform/build_settings/build_settings.h"
#include "platform/remote_config/remote_config_util.h"
#include "platform/widget_store/widget_store.h"
#include "services/app_update/app_update_config.h"
#include "services/notification_capture/notification_capture_service.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/push_notifications/push_notification_service.h"
#include "startup/ff_dev_environment_values.h"
#include "startup/navigation_hops.h"

namespace {

// The widgets' shared store: named before anything writes to it, and opened now so the
// home page's first figures pay no set-up.
void setUpWidgetStore(const QString& groupId) {
    try {
        WidgetStore::setGroupId(groupId);
        WidgetStore::instance();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[WidgetSync]"), QStringLiteral("widget store unavailable: ") + QString::fromUtf8(e.what()));
    }
}


const QString kTag = QStringLiteral("[startup]");

void announce(const char* step) {
    logLine(kTag, QString::fromLatin1(step));
}

// The sync database connects once it is ready, if a user is already signed in; the
// root application's user listener covers the other order.
QCoro::Task<void> startSyncDatabase(StartupServices services) {
    co_await services.syncDatabaseInitialize();
    if (services.loggedIn()) co_await services.syncConnect();
}

}  // namespace

QCoro::Task<void> initFirebase() {
    co_return;
}

QCoro::Task<void> runStartupSequence(QQmlEngine& engine, StartupServices services) {
    // The system bars and the router's location reporting need nothing on this
    // desktop: the router's location always follows pushed pages.

    announce("env values...");
    co_await FFDevEnvironmentValues::instance().initialize();

    announce("firebase...");
    co_await initFirebase();
    DovraMeta::start();

    announce("supabase...");
    co_await services.supaFlowInitialize();
    services.listenForPasswordRecovery([] { goToUpdatePassword(0); });
    startTask(PushNotificationService::instance().retryPendingTokenDelete(), QStringLiteral("[push]"));

    announce("theme...");
    co_await KivoTheme::initialize();

    announce("localizations...");
    co_await FFLocalizations::initialize();

    announce("app state...");
    co_await services.appStateInitialize();

    setUpWidgetStore(BuildSettings::instance().appGroupId);
    initQuickAddNotificationTaps();
    CrashReporter::installUiErrorHandler(engine);

    announce("remote config...");
    co_await initializeFirebaseRemoteConfig();

    announce("posthog...");
    startTask(DovraAnalytics::init(), QStringLiteral("[analytics]"));
    startTask(services.exchangeRatesInit(), QStringLiteral("[fx]"));
    startTask(services.mainCurrencyInit(), QStringLiteral("[currency]"));
    startTask(startSyncDatabase(services), QStringLiteral("[PowerSync init]"));

    announce("app update config...");
    AppUpdateConfig::initialize();

    announce("pending chat queue...");
    co_await PendingChatParseService::instance().initialize();

    co_await NotificationCaptureService::instance().start();
}
