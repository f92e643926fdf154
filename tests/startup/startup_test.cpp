/*
 * Runs the start-up sequence inside the test process with recording steps in place of its
 * services, and once more as the real application binary, and compares the "[startup]" lines and
 * the order of the steps. The in-process tests share a fixture whose steps append to one list and
 * which resets process-wide state on both sides of a test. Two further tests drive a router
 * directly: one asks for a page before a view is attached, the other feeds notification payloads
 * and watches the route and the opened addresses.
 */
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlEngine>
#include <QTimer>
#include <gtest/gtest.h>

#include "app_state_fixture.h"
#include "event_loop.h"
#include "kivo/nav/navigator_key.h"
#include "startup/route_table.h"
#include "log_capture.h"
#include "startup/ff_dev_environment_values.h"
#include "startup/navigation_hops.h"
#include "app_state.h"
#include "services/app_update/app_update_config.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/url_opener/url_opener.h"
#include "platform/widget_store/widget_store.h"
#include "startup/startup_sequence.h"

namespace {

// Compared as a whole list, so a step that is added, renamed or moved in the sequence must change
// here too. The binary's closing "[startup] runApp" is not included, because the in-process
// sequence does not print it.
const QStringList kStartupLines{
    "[startup] env values...",   "[startup] firebase...",          "[startup] supabase...",
    "[startup] theme...",        "[startup] localizations...",     "[startup] app state...",
    "[startup] remote config...", "[startup] posthog...",          "[startup] app update config...",
    "[startup] pending chat queue...",
};

class StartupTest : public AppStateTest {
protected:
    // The base goes first here and last in TearDown, so this fixture's own resets happen within
    // the base's set-up state.
    void SetUp() override {
        AppStateTest::SetUp();
        AppUpdateConfig::reset();
        // Start-up initialises the process's chat queue once: each test gets a fresh one.
        PendingChatParseService::install(nullptr);
    }
    void TearDown() override {
        AppUpdateConfig::reset();
        PendingChatParseService::install(nullptr);
        // Routers are locals of the test bodies and are already destroyed here, so the key must
        // not carry an attachment into the next test.
        appNavigatorKey().detach();
        AppStateTest::TearDown();
    }

    // A step that notes its name when it runs.
    std::function<QCoro::Task<void>()> recorded(const QString& name) {
        // The coroutine reads `this` and `name` from the closure rather than from its own frame,
        // so the std::function must live until the body has run. In the tests, the `services`
        // local outlives runTask.
        return [this, name]() -> QCoro::Task<void> {
            calls.append(name);
            co_return;
        };
    }
    QStringList calls;
};

TEST_F(StartupTest, RunsItsStepsInOrderAndAnnouncesEach) {
    StartupServices services;
    services.supaFlowInitialize = recorded("supabase");
    services.appStateInitialize = recorded("app state");
    services.exchangeRatesInit = recorded("exchange rates");
    services.mainCurrencyInit = recorded("main currency");
    services.syncDatabaseInitialize = recorded("sync init");
    services.syncConnect = recorded("sync connect");
    // The sync connection depends on this answer: the next test leaves it unset and expects no
    // connect.
    services.loggedIn = [] { return true; };

    LogCapture log;
    QQmlEngine engine;
    runTask(runStartupSequence(engine, services));

    EXPECT_EQ(log.withPrefix("[startup]"), kStartupLines);
    // The exchange rate, currency and sync steps print no "[startup]" line, so this list alone
    // pins their order. Being exact, it also fails if a step runs twice.
    EXPECT_EQ(calls, (QStringList{"supabase", "app state",
                                  "exchange rates",
                                  "main currency", "sync init", "sync connect"}));
    EXPECT_TRUE(AppUpdateConfig::isInitialized()) << "the update rules are bound to remote configuration";
    EXPECT_TRUE(PendingChatParseService::instance().isInitialized());
    EXPECT_EQ(WidgetStore::groupId(), "group.com.dovra.moneytracker") << "the widgets' store is named at start-up";
}

TEST_F(StartupTest, SyncDatabaseStaysDisconnectedWithNobodySignedIn) {
    StartupServices services;
    services.syncDatabaseInitialize = recorded("sync init");
    services.syncConnect = recorded("sync connect");
    QQmlEngine engine;
    runTask(runStartupSequence(engine, services));
    // Initialising the sync database does not depend on a signed-in user; connecting it does.
    EXPECT_EQ(calls, QStringList{"sync init"});
}

TEST_F(StartupTest, MissingEnvironmentAssetIsLoggedAndStartUpGoesOn) {
    FFDevEnvironmentValues& values = FFDevEnvironmentValues::instance();
    // The values object outlives this test, so its path is kept and put back right after the run,
    // before later tests load from it.
    const QString bundled = values.assetPath;
    values.assetPath = root() + "/missing.json";
    LogCapture log;
    QQmlEngine engine;
    runTask(runStartupSequence(engine));
    values.assetPath = bundled;
    EXPECT_EQ(log.withPrefix("Error loading environment values: ").size(), 1);
    // The failed load drops none of the later steps: the count of announcements is the same as in
    // a normal run.
    EXPECT_EQ(log.withPrefix("[startup]").size(), kStartupLines.size());
}

TEST_F(StartupTest, HopsBeforeTheUiWaitForTheRouter) {
    AppStateNotifier notifier;
    notifier.update(SignInState::user("u"));
    AppRouter router(notifier, rootRoute());

    goToUpdatePassword();
    QCoreApplication::processEvents();
    EXPECT_EQ(router.currentLocation(), "/");  // no view yet: nothing happened
    // The condition is never true, so this is a plain delay with the event loop running, long
    // enough for a retry to fire while there is still no view.
    waitUntil([] { return false; }, kNavigationRetryMs + 50);  // let a retry or two pass
    router.attachView();
    // The pending hop is not asked for again: a later retry has to find the attached view and
    // carry it out.
    EXPECT_TRUE(waitUntil([&] { return router.currentLocation() == "/updatePassword"; }, 2000));
}

TEST_F(StartupTest, NotificationTapsOpenTransactionsOrGoToThePushService) {
    AppStateNotifier notifier;
    notifier.update(SignInState::user("u"));
    AppRouter router(notifier, rootRoute());
    router.attachView();
    RecordingLocalNotifications notifications;
    // What gets installed is the address of a local, here and for the opener, which is why the
    // test ends by installing null for both.
    LocalNotifications::install(&notifications);
    RecordingUrlOpener opener;
    UrlOpener::install(&opener);

    // The push service takes its own payloads, also a broken one; the rest go nowhere.
    initQuickAddNotificationTaps();
    // Of the four, only the last has both the "push:" prefix and an object with a url; the others
    // are broken JSON, an array and an unknown prefix.
    for (const char* payload : {"push:not json", "push:[1]", "something else", "push:{\"url\":\"https://dovra.app/n\"}"})
        notifications.tap(QString::fromUtf8(payload));
    notifications.tap(std::nullopt);
    EXPECT_EQ(router.currentLocation(), "/");
    EXPECT_EQ(opener.openedUrls(), QStringList{"https://dovra.app/n"});

    // A tap on a quick-add result opens the transactions; so does a launch from one.
    notifications.tap(QStringLiteral("quickadd:transaction"));
    EXPECT_EQ(router.currentLocation(), "/transaction");
    // Back to the start page, so that the second arrival at "/transaction" can only come from the
    // launch payload. The ASSERT guards this, as the last route check would otherwise pass without
    // any navigation.
    router.go(QStringLiteral("/"));
    ASSERT_EQ(router.currentLocation(), "/");
    notifications.setLaunchPayload(QStringLiteral("quickadd:transaction"));
    // The launch payload was set after the first call, so initialisation runs again to pick it up.
    initQuickAddNotificationTaps();
    EXPECT_EQ(router.currentLocation(), "/transaction");
    EXPECT_GE(notifications.initializations(), 1);

    UrlOpener::install(nullptr);
    LocalNotifications::install(nullptr);
}

TEST(AppStartupTest, OffscreenRunPrintsTheStartupLinesInOrder) {
    QTemporaryDir dataRoot;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DOVRA_DATA_ROOT", dataRoot.path());
    app.setProcessEnvironment(env);
    // Merged, so that readAll below returns the start-up lines whichever of the two output streams
    // they go to.
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(DOVRA_APP_BINARY, {"--offscreen", "--quit-after-first-frame"});
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitCode(), 0);
    // The anchored pattern keeps only lines that begin with the prefix, so other output of the
    // application does not disturb the comparison.
    const QStringList lines = QString::fromUtf8(app.readAll()).split('\n').filter(QRegularExpression("^\\[startup\\]"));
    EXPECT_EQ(lines, kStartupLines + QStringList{"[startup] runApp"});
}

}  // namespace
