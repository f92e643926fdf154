/*
 * Follows a device's push token through registration, sign-out and a left-over deletion, and a
 * push from the backend to the click on its desktop notification. The app side (BackendClient and
 * PushMessaging) talks through a relay that can be cut or pointed at a restarted backend, while
 * tokenRows reads the backend's database file directly, so its state can be checked even when the
 * app is cut off. The service and the installed helpers are process-wide, so SetUp puts them in
 * place and TearDown takes them out again. The last test needs no backend and checks which
 * language is sent.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>

#include "backend_http.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/app_state_notifier.h"
#include "kivo/nav/navigator_key.h"
#include "log_capture.h"
#include "platform/backend_client/backend_client.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/preferences/preferences_store.h"
#include "platform/push_messaging/push_messaging.h"
#include "platform/url_opener/url_opener.h"
#include "backend/supabase/supa_flow.h"
#include "kivo/internationalization/ff_localizations.h"
#include "private_session_bus.h"
#include "services/push_notifications/push_notification_service.h"
#include "sqlite_file.h"
#include "startup/navigation_hops.h"
#include "startup/route_table.h"
#include "tcp_relay.h"
#include "test_bank_link.h"

namespace {

constexpr QByteArrayView kAdminToken = "push-admin";

// A real backend behind a relay the test can cut, the app's backend client and push
// messaging over it, and the user Ann signed in.
class PushNotificationServiceTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        // Set only around start, so the backend process can inherit the token and nothing started
        // later does. The restart further down goes without it, and the tests that restart the
        // backend do not call push.
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken.toByteArray());
        ASSERT_TRUE(backend.start());
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        http = std::make_unique<BackendHttp>(backend);
        relay = std::make_unique<TcpRelay>(quint16(backend.port()));
        ASSERT_TRUE(relay->listen());
        client = std::make_unique<BackendClient>(
            BackendClient::Options{relay->baseUrl(), http->anonKey(), "dovra-tests", root() + "/session.json"});
        SupaFlow::install(client.get());
        // The service remembers what it last sent; without the reset a registration could be held
        // back because an earlier test sent the same.
        PushNotificationService::reset();
        PushMessaging::instance().setEndpoint(relay->baseUrl());
        UrlOpener::install(&opener);
        permission.answer = NotificationPermission::Status::Granted;
        NotificationPermission::install(&permission);
        ann = signIn("ann");
    }
    void TearDown() override {
        // Also runs after a skipped SetUp, with client still null. SupaFlow is cleared before
        // client is destroyed, because it was given a bare pointer to it.
        PushMessaging::instance().stop();
        PushMessaging::instance().setEndpoint({});
        PushNotificationService::reset();
        NotificationPermission::install(nullptr);
        LocalNotifications::install(nullptr);
        UrlOpener::install(nullptr);
        SupaFlow::install(nullptr);
        client.reset();
        appNavigatorKey().detach();
        DataRootTest::TearDown();
    }

    TestUser signIn(const QString& who) {
        const QString email = who + "@push.example.test";
        // The account is made over http, then the app's client signs in through the relay. The
        // password below must be the one http->signUp uses.
        TestUser user = http->signUp(email);
        runTask(client->signInWithPassword(email, QStringLiteral("secret-pass-1")));
        return user;
    }
    // The count comes back as text, hence the comparisons with "0" and "1"; the default condition
    // 1 matches all rows.
    QString tokenRows(const QString& where = QStringLiteral("1")) const {
        return runSqlOnFile(backend.databasePath(), {"SELECT count(*) FROM _push_tokens WHERE " + where}, true);
    }
    HttpResult push(const QJsonObject& message) {
        return http->admin("POST", QStringLiteral("/admin/v1/push"), message, kAdminToken.toByteArray());
    }
    // The backend stops (its port refuses) during the unregistration, then comes back
    // over the same database behind the same address.
    void failUnregistrationWhileTheBackendIsDown() {
        backend.kill();
        runTask(service().unregister(), 20000);
        ASSERT_TRUE(pendingDelete());
        ASSERT_TRUE(backend.start());
        // The restarted backend may listen on another port. The app keeps the relay's address, so
        // the relay is pointed at the new port, and http is built anew for it.
        relay->retarget(quint16(backend.port()));
        http = std::make_unique<BackendHttp>(backend);
    }
    bool pendingDelete() const {
        return PreferencesStore::instance().getBool(PushNotificationService::kPendingDeleteKey).value_or(false);
    }

    class Permission : public NotificationPermission {
    public:
        Status answer = Status::Granted;

    protected:
        QCoro::Task<Status> readStatus() override { co_return answer; }
    };

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    std::unique_ptr<TcpRelay> relay;
    std::unique_ptr<BackendClient> client;
    RecordingUrlOpener opener;
    Permission permission;
    TestUser ann;
    PushNotificationService& service() { return PushNotificationService::instance(); }
};

// Syncs that would send what was last sent send nothing; a change of the permission
// (or a new start, which forgets the last one) registers again.
TEST_F(PushNotificationServiceTest, RegistersOncePerChangeOfWhatItSends) {
    runTask(service().init(QString()));
    EXPECT_EQ(tokenRows(), "0") << "no user: nothing registered";

    const int before = relay->requests().size();
    auto registrations = [&] {
        int n = 0;
        for (qsizetype i = before; i < relay->requests().size(); ++i) n += relay->requests()[i].path.contains("register_push_token");
        return n;
    };
    runTask(service().init(ann.id));
    runTask(service().syncToken());
    runTask(service().syncToken());
    // init and two syncs with unchanged data make one request; the denial below makes it two and
    // leaves the stored row with notifications_enabled = 0.
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(tokenRows("user_id = '" + ann.id + "' AND notifications_enabled = 1 AND platform = 'ios'"), "1");

    permission.answer = NotificationPermission::Status::Denied;
    runTask(service().syncToken());
    EXPECT_EQ(registrations(), 2);
    EXPECT_EQ(tokenRows("notifications_enabled = 0"), "1");
}

// The whole road of a push: the backend sends it on the device's stream, it shows as a
// desktop notification, and its click routes by the message's type.
TEST_F(PushNotificationServiceTest, AnAdminPushBecomesANotificationWhoseClickRoutesByType) {
    // A private bus with its own notification server keeps the test off the desktop's session bus
    // and lets it click by id.
    PrivateSessionBus bus;
    if (!bus.start()) GTEST_SKIP() << "no dbus-daemon on this machine";
    TestNotificationServer server(bus.address());
    ASSERT_TRUE(server.start());
    LocalNotifications notifications(bus.address());
    LocalNotifications::install(&notifications);
    initQuickAddNotificationTaps();

    AppStateNotifier signedIn;
    signedIn.update(SignInState::user(ann.id));
    AppRouter router(signedIn, rootRoute());
    router.attachView();
    QList<qint64> bankSheets;
    // Records the wallet instead of opening a sheet, so the test sees which wallet the service
    // found for the grant id.
    service().setBankSheetOpener([&](qint64 wallet) -> QCoro::Task<void> {
        bankSheets << wallet;
        co_return;
    });
    const qint64 wallet = http->insert("wallet", {{"name", "Bank wallet"}, {"user_id", ann.id}}, ann).value("id").toInteger();
    const QString grant = "pending:" + startTestBankLink(*http, wallet, ann).value("state").toString();

    runTask(service().init(ann.id));
    const auto pushAndClick = [&](const QJsonObject& data) {
        // The earlier count is what tells the new notification from the previous ones, since title
        // and body are the same for each push.
        const qsizetype before = server.shown().size();
        const HttpResult sent = push({{"user_id", ann.id}, {"title", "Bank"}, {"body", "Log in again"}, {"data", data}});
        EXPECT_EQ(sent.object().value("delivered").toInt(), 1) << sent.body.constData();
        // Returns false because ASSERT macros need a void function; the callers assert the result.
        if (!waitUntil([&] { return server.shown().size() > before; }, 10000)) return false;
        EXPECT_EQ(server.shown().last().title, "Bank");
        EXPECT_EQ(server.shown().last().body, "Log in again");
        server.click(server.shown().last().id);
        return true;
    };

    ASSERT_TRUE(pushAndClick({{"type", "bank_login_required"}, {"grant_id", grant}, {"url", "https://ignored.example"}}));
    EXPECT_TRUE(waitUntil([&] { return !bankSheets.isEmpty(); }, 10000));
    EXPECT_EQ(bankSheets, QList<qint64>{wallet});

    ASSERT_TRUE(pushAndClick({{"type", "news"}, {"url", "https://dovra.app/news"}}));
    EXPECT_TRUE(waitUntil([&] { return !opener.openedUrls().isEmpty(); }, 5000));
    ASSERT_TRUE(pushAndClick({{"type", "news"}, {"url", "http://dovra.app/plain"}}));
    ASSERT_TRUE(pushAndClick({{"type", "bank_login_required"}, {"grant_id", "no-such-grant"}}));
    // Nothing should happen, so there is no event to wait for; 300 ms gives a wrong open time to
    // show.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(opener.openedUrls(), QStringList{"https://dovra.app/news"})
        << "a bank push opens no address; plain http is not opened";
    EXPECT_EQ(bankSheets.size(), 1) << "an unknown grant opens nothing";
}

TEST_F(PushNotificationServiceTest, LocalPayloadsBelongToThePushServiceOnlyWithTheirPrefix) {
    LogCapture log;
    const struct {
        std::optional<QString> payload;
        bool taken;
    } cases[] = {
        {QStringLiteral("push:notjson"), true},
        {QStringLiteral("push:[1,2]"), true},
        {QStringLiteral("push:{\"url\":\"https://dovra.app/a\"}"), true},
        {QStringLiteral("quickadd:transaction"), false},
        {QString(), false},
        {std::nullopt, false},
    };
    // The prefix decides whether a payload is taken: the two malformed ones after "push:" are
    // taken as well, though only one of them is logged.
    for (const auto& c : cases) EXPECT_EQ(PushNotificationService::handleLocalNotificationTap(c.payload), c.taken);
    EXPECT_EQ(log.withPrefix("[push] bad local payload: ").size(), 1);
    EXPECT_EQ(opener.openedUrls(), QStringList{"https://dovra.app/a"});
}

// Sign-out with the backend gone silent ends within its bounds and leaves the deletion
// for a later start.
TEST_F(PushNotificationServiceTest, ASignOutWithASilentBackendEndsWithinItsBounds) {
    runTask(service().init(ann.id));
    ASSERT_EQ(tokenRows(), "1");
    // Unlike a killed backend, whose port refuses at once, a silent one leaves requests waiting,
    // so the service's own time limits have to end the call.
    relay->cutSilently();
    QElapsedTimer clock;
    clock.start();
    // The task's limit of 20 s lies above the 15 s checked next, so a slow sign-out still gets to
    // the measurement.
    runTask(service().unregister(), 20000);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(pendingDelete());
}

// A sign-out while the backend is down leaves the deletion for later: a start with the
// user still in leaves it to their registration, a start with nobody in deletes the
// token, and its registration with it.
TEST_F(PushNotificationServiceTest, ADeletionLeftOverIsFinishedAtAStartWithNobodySignedIn) {
    runTask(service().init(ann.id));
    failUnregistrationWhileTheBackendIsDown();
    // Ann is still signed in, so the retry must leave both flag and row alone; after signOut the
    // same call deletes the row and clears the flag.
    runTask(service().retryPendingTokenDelete());
    EXPECT_TRUE(pendingDelete());
    EXPECT_EQ(tokenRows(), "1");

    runTask(client->signOut());
    runTask(service().retryPendingTokenDelete());
    EXPECT_FALSE(pendingDelete());
    EXPECT_EQ(tokenRows(), "0");
}

// With another user in, the left-over flag goes only once their registration took the
// token over.
TEST_F(PushNotificationServiceTest, AnotherUsersRegistrationSettlesTheLeftOverDeletion) {
    runTask(service().init(ann.id));
    failUnregistrationWhileTheBackendIsDown();
    const TestUser bob = signIn("bob");
    // Bob being signed in is not enough: his registration comes with init, which moves the token
    // from Ann to him, and only then is the flag cleared.
    runTask(service().retryPendingTokenDelete());
    EXPECT_TRUE(pendingDelete());
    runTask(service().init(bob.id));
    EXPECT_FALSE(pendingDelete());
    EXPECT_EQ(tokenRows("user_id = '" + bob.id + "'"), "1");
    EXPECT_EQ(tokenRows("user_id = '" + ann.id + "'"), "0");
}

class PushLanguage : public DataRootTest {};

TEST_F(PushLanguage, TheStoredChoiceOrTheDeviceLanguageAmongTheSupportedOnes) {
    const struct {
        const char* locale;
        const char* sent;
    } cases[] = {{"zh_HK", "zh_Hant"}, {"zh_SG", "zh_Hans"}, {"pt_BR", "en"}, {"ko_KR", "ko"}, {"in_ID", "id"}};
    // Chinese goes by region (HK to zh_Hant, SG to zh_Hans), Portuguese falls back to en, and the
    // old language code "in" becomes id.
    const QByteArray saved = qgetenv("LC_ALL");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The language must be worked out anew on each call, otherwise the second case would still
        // give the first one's answer.
        qputenv("LC_ALL", QByteArray(c.locale) + ".UTF-8");
        EXPECT_EQ(PushNotificationService::_appLanguage(), c.sent);
    }
    // isNull means the variable was not set, and setting it to an empty value would not restore
    // that.
    if (saved.isNull()) qunsetenv("LC_ALL");
    else qputenv("LC_ALL", saved);
    runTask(FFLocalizations::initialize());
    runTask(FFLocalizations::storeLocale(QStringLiteral("zh_Hans")));
    EXPECT_EQ(PushNotificationService::_appLanguage(), "zh_Hans") << "a stored choice is sent as it stands";
}

}  // namespace
