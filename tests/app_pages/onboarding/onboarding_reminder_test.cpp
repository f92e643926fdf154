/*
 * Walks the reminder step through its outcomes: allowed at the prompt, refused, no notification
 * service, and already allowed. A test sets the permission double first and, where needed, the
 * served placement, then opens the page, since the page acts on both. After that it taps through
 * to Continue and compares the route reached with the user's profile row in the backend. Theme,
 * language, the push service and the app state are shared by the whole process, so the fixture
 * puts them back around each test.
 */
#include <QTimeZone>

#include "app_state.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "l10n/reminder_strings.h"
#include "onboarding_fixture.h"
#include "platform/remote_config/remote_config_util.h"
#include "platform_doubles.h"
#include "services/push_notifications/push_notification_service.h"
#include "sqlite_file.h"

// The reminder step on the router's page stack against dovra-backend, with a permission
// layer that answers as the test says and the remote switches served by the backend.
namespace {

// The double is installed while the fixture is constructed, so it already answers when SetUp runs.
class OnboardingReminderTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to leave by
        // itself.
        if (IsSkipped()) return;
        PushNotificationService::reset();
        // Starts from false because one test expects the flag to stay untouched and others expect
        // it to turn true.
        FFAppState::instance().setAskedNotification(false);
    }
    void TearDown() override {
        // Restored here and not only in the tests, because a failed ASSERT leaves a test before
        // its own restoring lines.
        PushNotificationService::reset();
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage("en");
        OnboardingTest::TearDown();
    }
    // Reads the value back so that a placement that did not arrive fails here and not later as a
    // wrong route. The ASSERT leaves only this helper; the calling test runs on.
    void servePromoPlacement(const QString& placement) {
        serveRemoteConfig({{"widgetPromoPlacement", placement}});
        ASSERT_EQ(getRemoteConfigString("widgetPromoPlacement"), placement);
    }
    void open() {
        router->goNamed("OnBoardingNotification");
        ASSERT_TRUE(reaches("OnBoardingNotification"));
    }
    // Counts mentions of the call in the backend's output, a running total, so callers compare
    // with "at least".
    int registrations() const { return backend.output().count("/rest/v1/rpc/register_push_token"); }
    // Time formats may put a narrow no-break space before AM or PM; it becomes a plain space so
    // that "8:00 PM" compares equal.
    QString shownTime() { return item("reminderTimeText")->property("text").toString().replace(QChar(0x202F), u' '); }

    // Declared before `installed`: members are destroyed in reverse order, so the double is
    // uninstalled before it goes away.
    NotificationPermissionDouble permission;
    struct Installed {
        explicit Installed(NotificationPermission* p) { NotificationPermission::install(p); }
        ~Installed() { NotificationPermission::install(nullptr); }
    } installed{&permission};
};

TEST_F(OnboardingReminderTest, AllowedAtThePromptSevenThirtyIsStoredWithTheZone) {
    // Held to the end of the test, so the zone is still Tokyo when Continue writes the profile.
    ScopedTimeZone tokyo("Asia/Tokyo");
    servePromoPlacement("postOnboarding");
    permission.answer = NotificationPermission::Status::Denied;
    permission.allowWhenAsked = true;
    open();
    item("notificationPrompt");
    EXPECT_FALSE(ui->findShown("onboardingContinue")) << "no way on before the question is settled";
    EXPECT_FALSE(ui->findShown("backButton"));
    shot("on_boarding_notification_prompt");
    // This registration comes while permission is still denied; the last check of the test wants
    // the token enabled after the question.
    ASSERT_TRUE(waitUntil([&] { return registrations() >= 1; })) << "init registers the token";

    tap("dontAllowBox");  // any tap on the mock prompt puts the question
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("reminderTimeView") != nullptr; }));
    EXPECT_EQ(permission.questionsPut, 1);
    EXPECT_TRUE(FFAppState::instance().askedNotification());
    EXPECT_EQ(shownTime(), "8:00 PM");

    // 8:00 PM down to 7:30 AM by the wheels' keys.
    item("periodWheel")->forceActiveFocus();
    // One key a wheel: Up takes PM to AM, Up takes 8 to 7, Down takes 00 to 30.
    key(Qt::Key_Up);
    item("hourWheel")->forceActiveFocus();
    key(Qt::Key_Up);
    item("minuteWheel")->forceActiveFocus();
    key(Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return shownTime() == "7:30 AM"; })) << shownTime().toStdString();
    shot("on_boarding_notification_time");
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnBoardingNotification") << "not left backwards";

    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    EXPECT_EQ(router->stack().size(), 3) << "pushed over the reminder step";
    const QJsonObject row = profileRow();
    EXPECT_EQ(row.value("timezone").toString(), "Asia/Tokyo");
    // The chosen wall time is stored unconverted: 7:30 AM in Tokyo stays 07:30:00, where UTC would
    // give 22:30. Only the start is compared, so anything after the seconds is ignored.
    EXPECT_TRUE(row.value("notification_time").toString().startsWith("07:30:00"))
        << row.value("notification_time").toString().toStdString();
    // Read straight from the database file; exactly one row also rules out a second enabled token
    // for this user.
    EXPECT_EQ(runSqlOnFile(backend.databasePath(),
                           {"SELECT count(*) FROM _push_tokens WHERE notifications_enabled = 1 AND user_id = '" + userId + "'"},
                           true),
              "1")
        << "the token is registered with the allowed permission";
}

TEST_F(OnboardingReminderTest, RefusedTheNoWorriesTextAndContinueWritesNothing) {
    servePromoPlacement("onboarding");
    permission.answer = NotificationPermission::Status::Denied;
    permission.allowWhenAsked = false;
    open();
    // The double decides the outcome, not the box: even a tap on Allow ends in a refusal here.
    tap("allowBox");
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("reminderDeclined") != nullptr; }));
    EXPECT_FALSE(ui->findShown("reminderTimeView"));
    EXPECT_TRUE(FFAppState::instance().askedNotification());
    LocalizationsScope::instance().setAppLanguage("hi");
    shot("on_boarding_notification_declined");
    LocalizationsScope::instance().setAppLanguage("en");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingWidgetIntro"));
    EXPECT_EQ(router->stack().size(), 2) << "the widget introduction replaces the stack";
    const QJsonObject row = profileRow();
    EXPECT_TRUE(row.value("timezone").isNull());
    EXPECT_TRUE(row.value("notification_time").isNull());
}

// No notification service answers: Allow says that notifications are not available
// here (not the refusal's encouragement), nobody is asked, and Continue goes on.
TEST_F(OnboardingReminderTest, WithoutANotificationServiceAllowSaysTheyAreNotAvailable) {
    servePromoPlacement("onboarding");
    permission.answer = NotificationPermission::Status::Denied;
    permission.allowWhenAsked = true;
    // Outweighs `allowWhenAsked`: a question, if put, would be granted, so the text can only come
    // from the absent service.
    permission.serviceUp = false;
    open();
    // Taken after opening, so requests made while the page loads do not count against the tap.
    const int asked = permission.requests();
    tap("allowBox");
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("reminderDeclined") != nullptr; }));
    EXPECT_EQ(item("reminderDeclined")->property("text").toString(), ReminderStrings::notificationsUnavailable());
    EXPECT_EQ(permission.requests(), asked) << "nothing to allow: nobody is asked";
    EXPECT_EQ(permission.questionsPut, 0);
    EXPECT_FALSE(ui->findShown("reminderTimeView"));
    for (const QString language : {"en", "ja"}) {
        LocalizationsScope::instance().setAppLanguage(language);
        // The expected text is looked up anew after each switch, which shows that the open page
        // follows the language.
        EXPECT_EQ(item("reminderDeclined")->property("text").toString(), ReminderStrings::notificationsUnavailable());
        for (const bool dark : {false, true}) {
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            shot("on_boarding_notification_unavailable_" + language + (dark ? "_dark" : "_light"));
        }
    }
    KivoTheme::instance().setMode(KivoTheme::Light);
    LocalizationsScope::instance().setAppLanguage("en");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingWidgetIntro"));
    EXPECT_TRUE(profileRow().value("notification_time").isNull());
}

// Allowed before: straight to the picker, nobody asked, askedNotification untouched; a
// failed write keeps the page and a second Continue stores the time.
TEST_F(OnboardingReminderTest, AlreadyAllowedOpensOnThePickerAndAFailedWriteStays) {
    permission.answer = NotificationPermission::Status::Granted;
    open();
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("reminderTimeView") != nullptr; }));
    EXPECT_FALSE(ui->findShown("notificationPrompt"));
    EXPECT_FALSE(FFAppState::instance().askedNotification());
    {
        LocalizationsScope::instance().setAppLanguage("hi");
        KivoTheme::instance().setMode(KivoTheme::Dark);
        shot("on_boarding_notification_time_dark");
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage("en");
    }

    // Fails one PATCH only: the first Continue meets the error, the second gets through.
    injectFault({{"path", "/rest/v1/profile"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    tap("onboardingContinue");
    EXPECT_TRUE(waitUntil([&] { return !toast().isEmpty(); })) << "the failure is told";
    EXPECT_EQ(topRoute(), "OnBoardingNotification");
    dismissToast();
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingMotivational2"));
    // The wheels were not touched, so the preset 8:00 PM is stored as 20:00:00.
    EXPECT_TRUE(profileRow().value("notification_time").toString().startsWith("20:00:00"));
    EXPECT_EQ(profileRow().value("timezone").toString(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
}

}  // namespace
