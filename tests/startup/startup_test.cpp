#include <QElapsedTimer>
#include <QProcess>
#include <QQmlEngine>
#include <QTimer>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/nav/navigator_key.h"
#include "startup/route_table.h"
#include "log_capture.h"
#include "startup/ff_dev_environment_values.h"
#include "startup/navigation_hops.h"
#include "app_state.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "platform/widget_store/widget_store.h"
#include "startup/startup_hooks.h"
#include "startup/startup_sequence.h"

namespace {

const QStringList kStartupLines{
    "[startup] env values...",   "[startup] firebase...",          "[startup] supabase...",
    "[startup] theme...",        "[startup] localizations...",     "[startup] app state...",
    "[startup] remote config...", "[startup] posthog...",          "[startup] app update config...",
    "[startup] pending chat queue...",
};

class StartupTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        StartupHooks::reset();
        // Start-up initialises the process's chat queue once: each test gets a fresh one.
        PendingChatParseService::install(nullptr);
    }
    void TearDown() override {
        StartupHooks::reset();
        PendingChatParseService::install(nullptr);
        FFAppState::install(nullptr);
        appNavigatorKey().detach();
        DataRootTest::TearDown();
    }

    // A step that notes its name when it runs.
    std::function<QCoro::Task<void>()> recorded(const QString& name) {
        return [this, name]() -> QCoro::Task<void> {
            calls.append(name);
            co_return;
        };
    }
    QStringList calls;
};

TEST_F(StartupTest, RunsItsStepsInOrderAndAnnouncesEach) {
    StartupServices services;
    StartupHooks& hooks = StartupHooks::instance();
    services.supaFlowInitialize = recorded("supabase");
    hooks.retryPendingTokenDelete = recorded("push token retry");
    services.appStateInitialize = recorded("app state");
    hooks.registerQuickAddCallback = recorded("quick-add callback");
    services.exchangeRatesInit = recorded("exchange rates");
    services.mainCurrencyInit = recorded("main currency");
    services.syncDatabaseInitialize = recorded("sync init");
    services.syncConnect = recorded("sync connect");
    services.loggedIn = [] { return true; };
    hooks.appUpdateConfigInitialize = recorded("app update config");

    LogCapture log;
    QQmlEngine engine;
    runTask(runStartupSequence(engine, services));

    EXPECT_EQ(log.withPrefix("[startup]"), kStartupLines);
    EXPECT_EQ(calls, (QStringList{"supabase", "push token retry", "app state",
                                  "quick-add callback", "exchange rates",
                                  "main currency", "sync init", "sync connect", "app update config"}));
    EXPECT_TRUE(PendingChatParseService::instance().isInitialized());
    EXPECT_EQ(WidgetStore::groupId(), "group.com.dovra.moneytracker") << "the widgets' store is named at start-up";
}

TEST_F(StartupTest, SyncDatabaseStaysDisconnectedWithNobodySignedIn) {
    StartupServices services;
    services.syncDatabaseInitialize = recorded("sync init");
    services.syncConnect = recorded("sync connect");
    QQmlEngine engine;
    runTask(runStartupSequence(engine, services));
    EXPECT_EQ(calls, QStringList{"sync init"});
}

TEST_F(StartupTest, MissingEnvironmentAssetIsLoggedAndStartUpGoesOn) {
    FFDevEnvironmentValues& values = FFDevEnvironmentValues::instance();
    const QString bundled = values.assetPath;
    values.assetPath = root() + "/missing.json";
    LogCapture log;
    QQmlEngine engine;
    runTask(runStartupSequence(engine));
    values.assetPath = bundled;
    EXPECT_EQ(log.withPrefix("Error loading environment values: ").size(), 1);
    EXPECT_EQ(log.withPrefix("[startup]").size(), kStartupLines.size());
}

TEST_F(StartupTest, HopsBeforeTheUiWaitForTheRouter) {
    AppStateNotifier notifier;
    notifier.update(SignInState::user("u"));
    AppRouter router(notifier, rootRoute());

    goToUpdatePassword();
    QCoreApplication::processEvents();
    EXPECT_EQ(router.currentLocation(), "/");  // no view yet: nothing happened
    waitUntil([] { return false; }, kNavigationRetryMs + 50);  // let a retry or two pass
    router.attachView();
    EXPECT_TRUE(waitUntil([&] { return router.currentLocation() == "/updatePassword"; }, 2000));
}

TEST_F(StartupTest, NotificationTapsOpenTransactionsOrGoToThePushService) {
    AppStateNotifier notifier;
    notifier.update(SignInState::user("u"));
    AppRouter router(notifier, rootRoute());
    router.attachView();
    QStringList pushPayloads;
    StartupHooks::instance().handlePushNotificationTap = [&](const std::optional<QString>& payload) {
        if (!payload || !payload->startsWith("push:")) return false;
        pushPayloads.append(*payload);
        return true;
    };

    handleQuickAddPayload(QStringLiteral("push:not json"));
    handleQuickAddPayload(QStringLiteral("something else"));
    handleQuickAddPayload(std::nullopt);
    EXPECT_EQ(router.currentLocation(), "/");
    EXPECT_EQ(pushPayloads, QStringList{"push:not json"});

    // A launch from the reminder notification.
    StartupHooks::instance().initLocalNotifications = [](StartupHooks::TapHandler) -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral("quickadd:transaction");
    };
    runTask(initQuickAddNotificationTaps());
    EXPECT_EQ(router.currentLocation(), "/transaction");

    // A failing plugin leaves the run without a tap handler, silently.
    StartupHooks::instance().initLocalNotifications = [](StartupHooks::TapHandler) -> QCoro::Task<std::optional<QString>> {
        throw std::runtime_error("no plugin");
        co_return std::nullopt;
    };
    EXPECT_NO_THROW(runTask(initQuickAddNotificationTaps()));
}

TEST(AppStartupTest, OffscreenRunPrintsTheStartupLinesInOrder) {
    QTemporaryDir dataRoot;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DOVRA_DATA_ROOT", dataRoot.path());
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(DOVRA_APP_BINARY, {"--offscreen", "--quit-after-first-frame"});
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(app.readAll()).split('\n').filter(QRegularExpression("^\\[startup\\]"));
    EXPECT_EQ(lines, kStartupLines + QStringList{"[startup] runApp"});
}

}  // namespace
