/*
 * Drives the analytics layer and inspects what reaches AnalyticsSink, which keeps records by
 * channel: product, events, crash, attribution and ads. Tests of product analytics first call
 * startAnalytics, which serves a sample percentage from a local HTTP server and repeats the
 * start-up sequence; calling it twice in one test imitates a restart with the preferences kept.
 * Other tests call the event, attribution, ads or crash functions directly, without that set-up.
 * The last two follow a record out of the sink, to its file and to an HTTP endpoint.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>

#include "app_state_fixture.h"
#include "event_loop.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/app_directories/app_directories.h"
#include "platform/preferences/preferences_store.h"
#include "tiny_http_server.h"

namespace {

using namespace std::chrono_literals;

// Carries the "phc_" prefix that the set-up looks for; a key without it leaves analytics off, as a
// test below shows.
const QString kProjectKey = QStringLiteral("phc_") + QString(44, QLatin1Char('a'));

class AnalyticsTest : public AppStateTest {
protected:
    // Serves the sample percentage through remote configuration and runs the set-up of
    // product analytics as start-up does.
    void startAnalytics(const QByteArray& remoteConfig, const QString& projectKey = kProjectKey) {
        // The answer is in place before the settings point at the server, so the fetch cannot run
        // ahead of it.
        server.respond(200, remoteConfig);
        BuildSettings settings;
        settings.remoteConfigUrl = server.url();
        settings.analyticsKey = projectKey;
        installSettings(settings);
        // Both resets clear what the process remembers of an earlier start, so that a second call
        // within one test goes through set-up again. Stored preferences are left alone, which the
        // restart tests depend on.
        resetRemoteConfigFirstFetch();
        DovraAnalytics::resetForTesting();
        // Remote configuration is initialised before product analytics, because the sample
        // percentage that init decides on comes from it.
        runTask(initializeFirebaseRemoteConfig());
        runTask(DovraAnalytics::init());
        runTask(remoteConfigReady(20s));  // the fetch has ended before the next start
    }

    // Reads the sink installed at the moment of the call, so after a second startAnalytics the
    // records of the first are no longer in the list.
    static QList<AnalyticsRecord> product() { return AnalyticsSink::instance().records(AnalyticsChannel::Product); }

    TinyHttpServer server;
};

TEST_F(AnalyticsTest, SampleIsDecidedOnceFromTheClampedPercentage) {
    struct Case {
        const char* config;
        bool inSample;
    };
    // At 0 and 100 percent the outcome does not depend on chance, so the cases can expect a fixed
    // answer. Values outside the range act like the nearest end: -5 like 0 and 250 like 100.
    const Case cases[] = {{R"({"posthogSamplePercent": 0})", false},
                          {R"({"posthogSamplePercent": -5})", false},
                          {R"({"posthogSamplePercent": 100})", true},
                          {R"({"posthogSamplePercent": 250})", true}};
    for (const Case& c : cases) {
        // The decision is kept in preferences and the fetched configuration on disk. Both go
        // before each case, or the previous case's answer could be used again instead of a new
        // decision.
        PreferencesStore::instance().remove(QStringLiteral("ph_in_sample"));
        QFile::remove(AppDirectories::support() + QStringLiteral("/remote_config.json"));
        startAnalytics(c.config);
        EXPECT_EQ(DovraAnalytics::enabled(), c.inSample) << c.config;
        // The stored value matches the outcome in either case, so being left out is remembered as
        // well as being let in.
        EXPECT_EQ(PreferencesStore::instance().getBool(QStringLiteral("ph_in_sample")), c.inSample) << c.config;
    }
}

TEST_F(AnalyticsTest, InstallOutsideTheSampleStaysOutWhenThePercentageRises) {
    startAnalytics(R"({"posthogSamplePercent": 0})");
    DovraAnalytics::capture(QStringLiteral("onboarding_completed"));
    // Just the configuration file is removed, so the new percentage is fetched while the stored
    // decision stays. That decision wins: a rise from 0 to 100 does not bring this install in, and
    // neither capture leaves a record.
    QFile::remove(AppDirectories::support() + QStringLiteral("/remote_config.json"));
    startAnalytics(R"({"posthogSamplePercent": 100})");
    DovraAnalytics::capture(QStringLiteral("onboarding_completed"));
    EXPECT_FALSE(DovraAnalytics::enabled());
    EXPECT_TRUE(product().isEmpty());
}

TEST_F(AnalyticsTest, KeyWithoutTheProjectPrefixLeavesAnalyticsOffAndDecidesNothing) {
    startAnalytics(R"({"posthogSamplePercent": 100})", QStringLiteral("not-a-project-key"));
    EXPECT_FALSE(DovraAnalytics::enabled());
    // The absence of the key matters, not merely a false value: a stored false would keep this
    // install out on later starts, even with a proper project key.
    EXPECT_FALSE(PreferencesStore::instance().containsKey(QStringLiteral("ph_in_sample")));
}

TEST_F(AnalyticsTest, SetUpMasksEveryScreenContentOfTheReplay) {
    startAnalytics(R"({"posthogSamplePercent": 100})");
    // An assertion, since the lines below dereference the configuration.
    ASSERT_TRUE(DovraAnalytics::config());
    EXPECT_TRUE(DovraAnalytics::config()->maskAllTexts);
    EXPECT_TRUE(DovraAnalytics::config()->maskAllImages);
    // A fraction, separate from the sample percentage: with 100 percent of installs in the sample,
    // the replay rate is still 0.02.
    EXPECT_DOUBLE_EQ(DovraAnalytics::config()->sessionReplaySampleRate, 0.02);
    EXPECT_FALSE(DovraAnalytics::config()->captureApplicationLifecycleEvents);
}

TEST_F(AnalyticsTest, TransactionAddedMarksOnlyTheFirstAndNeverCarriesTheUsersText) {
    startAnalytics(R"({"posthogSamplePercent": 100})");
    // The last argument is the text the user typed. The expected parameters are compared as a
    // whole object, so a field carrying that text, or any other extra field, would fail the test.
    DovraAnalytics::transactionAdded(QStringLiteral("chat"), QStringLiteral("Expense"), QStringLiteral("text"), false,
                                     QStringLiteral("  lunch with Anna 12 dollars  "));
    DovraAnalytics::transactionAdded(QStringLiteral("manual"));
    const auto events = product();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].name, QStringLiteral("transaction_added"));
    EXPECT_EQ(events[0].parameters,
              (QJsonObject{{"source", "chat"}, {"is_first_ever", true}, {"type", "Expense"}, {"input_mode", "text"},
                           {"is_uncategorised", false}}));
    // Details the caller leaves out are missing from the event altogether, rather than sent empty
    // or with a default.
    EXPECT_EQ(events[1].parameters, (QJsonObject{{"source", "manual"}, {"is_first_ever", false}}));
}

TEST_F(AnalyticsTest, FirstTransactionMarkSurvivesARestart) {
    startAnalytics(R"({"posthogSamplePercent": 100})");
    DovraAnalytics::transactionAdded(QStringLiteral("chat"));
    // The second start gets a new sink but the same preferences, so the one event seen is the
    // later one, and its false shows that the mark outlives the state cleared by the resets.
    startAnalytics(R"({"posthogSamplePercent": 100})");
    DovraAnalytics::transactionAdded(QStringLiteral("chat"));
    const auto events = product();
    ASSERT_EQ(events.size(), 1) << "a restart makes a fresh sink";
    EXPECT_EQ(events[0].parameters.value("is_first_ever"), QJsonValue(false));
}

// Seven calls after the start give three records. The first reset and the identify without a user
// have nothing to report, and the repeated identify and repeated reset change nothing. The final
// identify is sent although the id is the same as before, because the reset between them forgot
// it.
TEST_F(AnalyticsTest, IdentifyAndResetSendOnlyChanges) {
    DovraAnalytics::identify(QStringLiteral("user-1"));  // off: nothing
    startAnalytics(R"({"posthogSamplePercent": 100})");
    DovraAnalytics::reset();  // nobody identified yet
    DovraAnalytics::identify(QString());
    DovraAnalytics::identify(QStringLiteral("user-1"));
    DovraAnalytics::identify(QStringLiteral("user-1"));
    DovraAnalytics::reset();
    DovraAnalytics::reset();
    DovraAnalytics::identify(QStringLiteral("user-1"));
    QStringList sent;
    // A reset record has no user_id, and a missing JSON value converts to an empty string, hence
    // "reset:" with nothing after the colon.
    for (const auto& e : product()) sent << e.name + QLatin1Char(':') + e.parameters.value("user_id").toString();
    EXPECT_EQ(sent, (QStringList{"identify:user-1", "reset:", "identify:user-1"}));
}

TEST_F(AnalyticsTest, TruncateTrimsAndCutsAt500) {
    EXPECT_EQ(DovraAnalytics::truncate(std::nullopt), std::nullopt);
    // Text that is blank after trimming counts as absent, so callers get nullopt and not an empty
    // string.
    EXPECT_EQ(DovraAnalytics::truncate(QStringLiteral("   \t ")), std::nullopt);
    EXPECT_EQ(DovraAnalytics::truncate(QStringLiteral("  coffee ")), QStringLiteral("coffee"));
    EXPECT_EQ(DovraAnalytics::truncate(QString(600, QLatin1Char('x')))->size(), 500);
}

TEST_F(AnalyticsTest, ScreenRouteFilterTracksOnboardingAndTheEntryPages) {
    // Onboarding names match in any letter case and with more text after the word, while the entry
    // pages need their exact spelling: "AskDovra" is tracked and "askdovra" is not.
    const std::pair<const char*, bool> cases[] = {
        {"OnBoarding1", true},     {"OnboardingCommitment", true}, {"onboarding", true},
        {"AddTransactionChatMode", true}, {"AskDovra", true},      {"DataTools", true},
        {"HomePage", false},       {"askdovra", false},            {"", false},
    };
    for (auto [name, tracked] : cases) EXPECT_EQ(dovraScreenRouteFilter(QString::fromLatin1(name)), tracked) << name;
    // A tracked name is not enough; the same name is refused when the route is not a page.
    EXPECT_FALSE(dovraScreenRouteFilter(QStringLiteral("OnBoarding1"), /*isPageRoute=*/false));
}

TEST_F(AnalyticsTest, EventParametersDropAbsentEntriesAndBoundTexts) {
    // Nine entries go in and seven come out: the invalid QVariant and the entry without a key are
    // dropped. Numbers stay numbers, while booleans and lists become text.
    logFirebaseEvent(QStringLiteral("screen_view"),
                     {{QStringLiteral("screen_name"), QStringLiteral("HomePage")},
                      {QStringLiteral("count"), 3},
                      {QStringLiteral("ratio"), 0.5},
                      {QStringLiteral("missing"), QVariant()},
                      {QString(), QStringLiteral("no key")},
                      {QStringLiteral("done"), true},
                      {QStringLiteral("long"), QString(150, QLatin1Char('y'))},
                      {QStringLiteral("ids"), QVariantList{1, 2, 3}},
                      {QStringLiteral("many"), QVariantList(60, QStringLiteral("ab"))}});
    logFirebaseEvent(QStringLiteral("push_open"));
    const auto events = AnalyticsSink::instance().records(AnalyticsChannel::Events);
    ASSERT_EQ(events.size(), 2);
    const QJsonObject p = events[0].parameters;
    // QJsonObject keeps its keys sorted, so the expected list is alphabetical and not in the order
    // of the call.
    EXPECT_EQ(p.keys(), (QStringList{"count", "done", "ids", "long", "many", "ratio", "screen_name"}));
    EXPECT_EQ(p.value("count"), QJsonValue(3));
    EXPECT_EQ(p.value("ratio"), QJsonValue(0.5));
    EXPECT_EQ(p.value("done"), QJsonValue("true"));
    EXPECT_EQ(p.value("long").toString().size(), 100);
    EXPECT_EQ(p.value("ids"), QJsonValue("[1, 2, 3]"));
    // Sixty items of "ab" joined by ", " inside brackets make 240 characters, cut to 100. A long
    // list therefore loses its closing bracket and cannot be read back as a list.
    EXPECT_EQ(p.value("many").toString().size(), 100);
    EXPECT_TRUE(p.value("many").toString().startsWith("[ab, ab"));
    EXPECT_TRUE(events[1].parameters.isEmpty());
    EXPECT_EQ(events[1].name, QStringLiteral("push_open"));
}

// Product analytics is never started here, so these two channels work without it. The first
// start() comes before an authorisation callback is set and reports tracking as disabled; once the
// callback returns true, enabled is reported.
TEST_F(AnalyticsTest, AttributionAndAdsSendEachUserOnceAndClearOnce) {
    DovraAirbridge::setUser(QStringLiteral("u1"));
    DovraAirbridge::setUser(QStringLiteral("u1"));
    DovraAirbridge::clearUser();
    DovraAirbridge::clearUser();
    DovraMeta::setUser(QString());
    DovraMeta::setUser(QStringLiteral("u1"));
    DovraMeta::setUser(QStringLiteral("u1"));
    DovraMeta::start();
    DovraMeta::setTrackingAuthorization([] { return true; });
    DovraMeta::start();
    DovraMeta::trackSignUp();
    QStringList sent;
    // Called without a channel, records() returns the channels together, so the list also checks
    // the order between attribution and ads.
    for (const auto& e : AnalyticsSink::instance().records()) {
        sent << channelName(e.channel) + QLatin1Char('/') + e.name +
                    QString::fromUtf8(QJsonDocument(e.parameters).toJson(QJsonDocument::Compact));
    }
    EXPECT_EQ(sent, (QStringList{R"(attribution/set_user{"user_id":"u1"})", "attribution/clear_user{}",
                                 R"(ads/set_user_id{"user_id":"u1"})",
                                 R"(ads/set_advertiser_tracking_enabled{"enabled":false})",
                                 R"(ads/set_advertiser_tracking_enabled{"enabled":true})", "ads/completed_registration{}"}));
}

TEST_F(AnalyticsTest, QmlErrorsBecomeFatalReportsWithoutSecrets) {
    QQmlEngine engine;
    // The handler must be in place before create(), because the script throws in
    // Component.onCompleted while the object is being created.
    CrashReporter::installUiErrorHandler(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { Component.onCompleted: { throw new Error('token=abc123secret') } }",
                      QUrl(QStringLiteral("qrc:/crash/Broken.qml")));
    // The caller owns what create() returns. Declared after the engine, the item is destroyed
    // before it.
    std::unique_ptr<QObject> item(component.create());
    const auto reports = AnalyticsSink::instance().records(AnalyticsChannel::Crash);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].name, QStringLiteral("fatal"));
    // The throw stands on the second line of the source given to setData, hence ":2" after the URL
    // passed with it.
    EXPECT_TRUE(reports[0].parameters.value("stack_trace").toString().startsWith("qrc:/crash/Broken.qml:2"));
    // The whole report is turned into text, so the secret would be found in whichever parameter
    // held it, the message as well as the stack trace.
    const QString all = QString::fromUtf8(QJsonDocument(reports[0].parameters).toJson());
    EXPECT_FALSE(all.contains("abc123secret")) << all.toStdString();
}

TEST_F(AnalyticsTest, SinkWritesOneJsonLinePerRecord) {
    logFirebaseEvent(QStringLiteral("bank_promo_shown"));
    CrashReporter::recordError(QStringLiteral("disk full"));
    // The file is read while the sink is still installed, so a record has to be on disk by the
    // time the logging call returns.
    QFile file(AnalyticsSink::instance().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Trimming removes the final line break, which would otherwise add an empty third element to
    // the split.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object().value("name"), QJsonValue("bank_promo_shown"));
    const QJsonObject crash = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(crash.value("channel"), QJsonValue("crash"));
    EXPECT_EQ(crash.value("name"), QJsonValue("non_fatal"));
}

TEST_F(AnalyticsTest, SinkPostsEachRecordWhenAnEndpointIsSet) {
    // Replaces the installed sink, which takes over the new object, with one that has both a file
    // and an endpoint. It must come before the event, which goes to whichever sink is installed at
    // that moment.
    AnalyticsSink::install(std::make_unique<AnalyticsSink>(root() + QStringLiteral("/events.jsonl"), server.url("/v1/events")));
    logFirebaseEvent(QStringLiteral("widget_promo_add"));
    // Posting does not finish within the logging call, so the test waits for the request to arrive
    // before looking at it.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(server.lastRequest().startsWith("POST /v1/events"));
}

}  // namespace
