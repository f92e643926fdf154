/*
 * Checks the values the remote config readers give before, during and after a fetch, against a
 * small HTTP server held by the fixture, a closed port and a real backend process. A test installs
 * settings that name the endpoint, runs the set-up, then waits on remoteConfigReady before it
 * reads fetched values; the set-up itself does not wait for the reply. Fetched values are kept
 * between runs, so a test that sets up more than once has to remove the kept file, change the
 * reply's worth or move the clock, depending on what it wants to see.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app_state_fixture.h"
#include "backend_process.h"
#include "event_loop.h"
#include "kivo/util/clock.h"
#include "manual_wait_timer.h"
#include "platform/app_directories/app_directories.h"
#include "tiny_http_server.h"

namespace {

using namespace std::chrono_literals;

class RemoteConfigTest : public AppStateTest {
protected:
    // Must run before the set-up, which takes its endpoint from the installed settings. The
    // settings are built afresh, so nothing but the URL differs from a plain BuildSettings.
    void useEndpoint(const QString& url) {
        BuildSettings settings;
        settings.remoteConfigUrl = url;
        installSettings(settings);
    }

    // Runs the set-up and lets the first fetch end.
    void initializeAndWaitForFetch() {
        // The set-up ends while the fetch may still be running, hence the second wait. Its 20
        // seconds replace the default of 3, so a slow machine does not end the wait before the
        // reply.
        runTask(initializeFirebaseRemoteConfig());
        runTask(remoteConfigReady(20s));
    }

    TinyHttpServer server;
};

// One key and what the three readers give for it. The same default is read three ways: "15" is the
// text 15, false as a truth value and 15 as a number.
struct DefaultCase {
    const char* key;
    const char* text;
    bool flag;
    qint64 number;
};

TEST_F(RemoteConfigTest, ReadersGiveTheDefaultsBeforeAnyFetch) {
    useEndpoint(server.url());
    runTask(initializeFirebaseRemoteConfig());  // the fetch has started but cannot have ended yet
    // Texts that are not whole numbers read as 0, "1.0.0" among them, and a key without a default
    // gives an empty text, false and 0.
    const DefaultCase cases[] = {
        {"notice_enabled", "false", false, 0},
        {"notice_text", "{}", false, 0},
        {"minimum_app_version", "1.0.0", false, 0},
        {"powersync_enabled", "false", false, 0},
        {"powersync_tables", "", false, 0},
        {"offline_chat_queue_enabled", "true", true, 0},
        {"widgetPromoPlacement", "none", false, 0},
        {"loadingAnimation", "default", false, 0},
        {"emailCaptureOnboarding", "true", true, 0},
        {"posthogSamplePercent", "15", false, 15},
        {"no_such_key", "", false, 0},
    };
    for (const DefaultCase& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(getRemoteConfigString(key), QString::fromLatin1(c.text)) << c.key;
        EXPECT_EQ(getRemoteConfigBool(key), c.flag) << c.key;
        EXPECT_EQ(getRemoteConfigInt(key), c.number) << c.key;
    }
    EXPECT_FALSE(isPowerSyncEnabled());
    // Lets the fetch end while the server still exists; the fixture destroys it after the test.
    runTask(remoteConfigReady(20s));
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsOnceTheFetchEnds) {
    // The values come in mixed JSON kinds on purpose: a real true, a number, the text "1" for a
    // truth value and a nested object. The readers have to cope with each.
    server.respond(200, R"({"powersync_enabled": true, "powersync_tables": "input,wallet",
                           "posthogSamplePercent": 40, "bankSyncEnabled": "1",
                           "notice_text": {"en": "Maintenance tonight", "vi": "Bao tri"}})");
    // Held before the set-up starts, so the reply cannot arrive ahead of the check made during the
    // fetch.
    server.hold();
    useEndpoint(server.url());
    runTask(initializeFirebaseRemoteConfig());
    // Seeing the request at the server proves the fetch is really under way; without this the next
    // check could pass simply because nothing had been sent.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    EXPECT_FALSE(isPowerSyncEnabled()) << "a fetch still under way changes nothing";

    server.release();
    runTask(remoteConfigReady(20s));
    EXPECT_TRUE(isPowerSyncEnabled());
    EXPECT_EQ(powerSyncTablesCsv(), QStringLiteral("input,wallet"));
    EXPECT_EQ(getRemoteConfigInt(QStringLiteral("posthogSamplePercent")), 40);
    EXPECT_TRUE(getRemoteConfigBool(QStringLiteral("bankSyncEnabled")));
    // A key the reply leaves out keeps its default.
    EXPECT_EQ(getRemoteConfigString(QStringLiteral("loadingAnimation")), QStringLiteral("default"));
    EXPECT_EQ(getNoticeText(QStringLiteral("vi")), QStringLiteral("Bao tri"));
    // There is no "fr" text, so the reader falls back to the "en" one.
    EXPECT_EQ(getNoticeText(QStringLiteral("fr")), QStringLiteral("Maintenance tonight"));
}

TEST_F(RemoteConfigTest, NoticeTextThatIsNotAnObjectOfTextsGivesNothing) {
    // In turn: a text holding an array, a text that is no JSON, an "en" that is a number, and an
    // object without "en". The last shows that the fallback does not reach for some other
    // language.
    const char* bodies[] = {R"({"notice_text": "[\"en\", \"vi\"]"})", R"({"notice_text": "not json"})",
                            R"({"notice_text": {"en": 5}})", R"({"notice_text": {"de": "Hallo"}})"};
    for (const char* body : bodies) {
        // Removes what an earlier round kept. Otherwise the hourly limit on fetches could let a
        // round pass without its own body being asked for.
        QFile::remove(AppDirectories::support() + QStringLiteral("/remote_config.json"));
        server.respond(200, body);
        useEndpoint(server.url());
        initializeAndWaitForFetch();
        EXPECT_EQ(getNoticeText(QStringLiteral("en")), QString()) << body;
    }
}

TEST_F(RemoteConfigTest, WaitingBeforeSetUpEndsAtOnce) {
    ManualWaitTimer timer;
    runTask(remoteConfigReady(), 1000);
    // The manual timer records each wait asked of it, so an empty list shows that no time-out was
    // even started.
    EXPECT_TRUE(timer.requested().empty());
}

TEST_F(RemoteConfigTest, WaitEndsAtItsTimeOutWhileTheFetchIsStillRunning) {
    server.hold();
    useEndpoint(server.url());
    runTask(initializeFirebaseRemoteConfig());
    // Records the waits and ends them when fired, so 3 and 15 seconds are checked without passing.
    // It comes after the set-up, so the list starts with the waits made below.
    ManualWaitTimer timer;

    // The default wait, then the long one of the pages that switch to local data.
    for (auto [longWait, expected] : {std::pair{false, 3000}, {true, 15000}}) {
        bool done = false;
        // The lambda is a coroutine and reaches `done` through its closure, so the closure is a
        // named local that outlives the task.
        auto wait = [&done](bool isLong) -> QCoro::Task<void> {
            if (isLong) {
                co_await remoteConfigReady(15s);
            } else {
                co_await remoteConfigReady();
            }
            done = true;
        };
        auto task = wait(longWait);
        QCoreApplication::processEvents();
        ASSERT_FALSE(timer.requested().empty());
        // Both rounds share the timer, so the last request is the one this round made: 3000 ms for
        // the default, 15000 ms for the long wait.
        EXPECT_EQ(timer.requested().back().count(), expected);
        EXPECT_FALSE(done);
        timer.fireAll();
        EXPECT_TRUE(waitUntil([&] { return done; }));
    }
    // The reply is let go and the fetch finished before the fixture destroys the server. The
    // manual timer is still in place, so this wait ends through the fetch and not through its 20
    // seconds.
    server.release();
    runTask(remoteConfigReady(20s));
}

TEST_F(RemoteConfigTest, OfflineStartEndsTheWaitWhenTheFetchFailsAndKeepsDefaults) {
    // Nothing listens on this port, so the fetch fails at the connection and no reply comes.
    const int closedPort = BackendProcess::freePort();
    useEndpoint(QStringLiteral("http://127.0.0.1:%1/config").arg(closedPort));
    ManualWaitTimer timer;  // never fired: only the failed fetch can end the wait
    runTask(initializeFirebaseRemoteConfig());
    runTask(remoteConfigReady());
    EXPECT_FALSE(isPowerSyncEnabled());
    EXPECT_EQ(getRemoteConfigInt(QStringLiteral("posthogSamplePercent")), 15);
}

TEST_F(RemoteConfigTest, ReplyThatIsNotAnObjectLeavesTheDefaults) {
    // The first body has a good status but is an array; the second would turn the switch on, but
    // comes with status 500. Both the status and the shape of the body have to be right.
    for (auto [status, body] : {std::pair{200, QByteArray("[1, 2]")}, {500, QByteArray(R"({"powersync_enabled": true})")}}) {
        server.respond(status, body);
        useEndpoint(server.url());
        initializeAndWaitForFetch();
        EXPECT_FALSE(isPowerSyncEnabled()) << body.constData();
    }
}

TEST_F(RemoteConfigTest, KeptValuesServeTheNextRunAndTheServerIsAskedAtMostHourly) {
    // install takes the ownership; the raw pointer is kept to move the time and is valid while
    // this clock stays installed.
    auto* clock = new FixedClock(QDateTime::fromMSecsSinceEpoch(1'750'000'000'000LL, Qt::UTC));
    Clock::install(std::unique_ptr<Clock>(clock));
    server.respond(200, R"({"powersync_enabled": true})");
    useEndpoint(server.url());
    initializeAndWaitForFetch();
    ASSERT_EQ(server.requestCount(), 1);

    // The next run: the endpoint now says otherwise, but within the hour it is not asked.
    server.respond(200, R"({"powersync_enabled": false})");
    // Drops the running service, so the next read has to start from the values kept by the earlier
    // one.
    RemoteConfigService::install(nullptr);
    EXPECT_TRUE(isPowerSyncEnabled()) << "values of the earlier run are active at once";
    // 59 minutes after the fetch the hour is not over: the count stays at 1 and the old value
    // holds.
    clock->advanceMs(59 * 60 * 1000);
    initializeAndWaitForFetch();
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(isPowerSyncEnabled());

    // 59 + 2 = 61 minutes after the first fetch the server is asked again. The set-up in between
    // must not have restarted the hour, or this would count as 2 minutes.
    clock->advanceMs(2 * 60 * 1000);
    initializeAndWaitForFetch();
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_FALSE(isPowerSyncEnabled());
}

}  // namespace

namespace {

TEST_F(RemoteConfigTest, ReadsWhatTheLocalBackendServes) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start()) << backend.output().toStdString();
    QFile file(backend.dataDir() + QStringLiteral("/remote-config.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written after the backend has started, so the running process has to pick the file up when
    // it is asked.
    file.write(R"({"powersync_enabled": true, "powersync_tables": "input,wallet", "posthogSamplePercent": 40})");
    file.close();
    BuildSettings settings;
    // Just the backend's address is set; the config endpoint has to follow from it.
    settings.backendUrl = backend.baseUrl();
    installSettings(settings);

    initializeAndWaitForFetch();
    EXPECT_TRUE(isPowerSyncEnabled());
    EXPECT_EQ(powerSyncTablesCsv(), QStringLiteral("input,wallet"));
    EXPECT_EQ(getRemoteConfigInt(QStringLiteral("posthogSamplePercent")), 40);
    EXPECT_TRUE(getRemoteConfigBool(QStringLiteral("offline_chat_queue_enabled")));
}

}  // namespace

namespace {

// The local backend as scripts/run-app starts it turns the local copy on for every table
// of its sync stream; --no-local-copy keeps every table on the backend, as the app's own
// defaults do.
struct LocalCopyCase {
    QStringList arguments;
    bool enabled;
    QString tables;
};
// GoogleTest finds this by the namespace of its argument, so it has to stay beside LocalCopyCase.
// It makes a failing case print its start arguments.
void PrintTo(const LocalCopyCase& c, std::ostream* os) { *os << c.arguments.join(' ').toStdString(); }

class LocalBackendSwitchTest : public RemoteConfigTest, public ::testing::WithParamInterface<LocalCopyCase> {};

TEST_P(LocalBackendSwitchTest, TheLocalBackendServesTheLocalCopySwitch) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start(GetParam().arguments)) << backend.output().toStdString();
    BuildSettings settings;
    settings.backendUrl = backend.baseUrl();
    installSettings(settings);

    initializeAndWaitForFetch();
    EXPECT_EQ(isPowerSyncEnabled(), GetParam().enabled);
    EXPECT_EQ(powerSyncTablesCsv(), GetParam().tables);
}

// Test names must differ within the suite. `enabled` tells these two cases apart; a third case
// would need a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Starts, LocalBackendSwitchTest,
    ::testing::Values(LocalCopyCase{{"--seed", "demo"}, true, "input,wallet,wallet_members,category,subcategory,profile"},
                      LocalCopyCase{{"--seed", "demo", "--no-local-copy"}, false, ""}),
    [](const auto& info) { return info.param.enabled ? "AsRunAppStartsIt" : "WithoutLocalCopy"; });

}  // namespace
