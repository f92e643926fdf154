#include <QTest>
#include <QTimeZone>

#include "app_state.h"
#include "component/notification/notification_prompt/notification_prompt.h"
#include "component/notification/set_notification/set_notification_widget_state.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/reminder_strings.h"
#include "log_capture.h"
#include "onboarding_fixture.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/profile_repository.h"
#include "services/push_notifications/push_notification_service.h"

// The daily reminder sheet opened as the home and settings pages open it, in a window
// with the presenter, against dovra-backend, with the app's own permission question on
// a desktop whose notification service answers.
namespace {

class SetNotificationTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        if (IsSkipped()) return;
        LocalNotifications::install(&notifications);
        // The real permission layer, asking with the app's own question.
        NotificationPermission::install(nullptr);
        NotificationPermission::setPrompt(&askToAllowNotifications);
        PushNotificationService::reset();
    }
    void TearDown() override {
        NotificationPermission::setPrompt({});
        LocalNotifications::install(nullptr);
        PushNotificationService::reset();
        KivoTheme::instance().setMode(KivoTheme::Light);
        OnboardingTest::TearDown();
    }
    void allowedEarlier() {
        PreferencesStore::instance().setBool(QString::fromLatin1(NotificationPermission::kAnswerKey), true);
    }
    QCoro::Task<void> open() {
        QCoro::Task<void> sheet = showSetNotificationSheet();
        EXPECT_TRUE(waitUntil([&] { return ui->findShown("setNotificationCard") != nullptr; }));
        return sheet;
    }
    SetNotificationWidgetState* sheet() {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view ? qobject_cast<SetNotificationWidgetState*>(view->viewState()) : nullptr;
    }
    bool timeViewShown() { return waitUntil([&] { return ui->findShown("reminderTimeText") != nullptr; }); }
    // The locale's time text, its narrow space before AM/PM read as a space.
    QString shownTime() { return item("reminderTimeText")->property("text").toString().replace(QChar(0x202F), u' '); }
    int registrations() const { return backend.output().count("/rest/v1/rpc/register_push_token"); }
    void shotIn(const QString& language, bool dark, const QString& name) {
        LocalizationsScope::instance().setAppLanguage(language);
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        shot(name + (dark ? "_dark" : "_light"));
    }

    RecordingLocalNotifications notifications;
};

// Allowed before and a stored 21:15: the time view at once, the wheels on 9:00 PM, and
// Save writes what they show with the device's zone. A second unchanged opening sends
// no second registration.
TEST_F(SetNotificationTest, AGrantedPermissionOpensOnTheStoredTimeAndSaveWritesTheWheels) {
    allowedEarlier();
    runTask(RepositoryRegistry::instance().profile().update(userId, {{"notification_time", "21:15:00"}}));
    QCoro::Task<void> dialog = open();
    ASSERT_TRUE(timeViewShown());
    EXPECT_TRUE(waitUntil([&] { return shownTime() == "9:00 PM"; })) << shownTime().toStdString();
    EXPECT_FALSE(ui->findShown("permissionCard"));
    EXPECT_EQ(registrations(), 1);
    for (const bool dark : {false, true}) {
        shotIn("en", dark, "reminder_time");
        shotIn("ko", dark, "reminder_time");
    }
    LocalizationsScope::instance().setAppLanguage("en");

    // A turn of the hour wheel by key: the time text follows.
    item("hourWheel")->forceActiveFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(shownTime(), "10:00 PM");
    key(Qt::Key_Up);
    tap("reminderSave");
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    const QJsonObject row = profileRow();
    EXPECT_TRUE(row.value("notification_time").toString().startsWith("21:00:00")) << row.value("notification_time").toString().toStdString();
    EXPECT_EQ(row.value("timezone").toString(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));

    dialog = open();
    ASSERT_TRUE(timeViewShown());
    EXPECT_EQ(registrations(), 1) << "nothing changed: nothing sent again";
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return dialog.isReady(); }));
}

// Not asked yet: the question card; a tap on it, "Don't allow" included, puts the app's
// question; refused, the encouragement and Save, which closes without writing.
TEST_F(SetNotificationTest, TheQuestionIsPutOnceAndARefusalSavesNothing) {
    QCoro::Task<void> dialog = open();
    item("permissionCard");
    for (const bool dark : {false, true}) {
        shotIn("en", dark, "reminder_card");
        shotIn("ko", dark, "reminder_card");
    }
    LocalizationsScope::instance().setAppLanguage("en");
    tap("dontAllowLine");
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    for (const bool dark : {false, true}) shotIn("en", dark, "permission_dialog");
    LocalizationsScope::instance().setAppLanguage("en");
    AppPresenter::instance().currentDialog()->answer(false);
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("reminderDeclined") != nullptr; }));
    EXPECT_TRUE(FFAppState::instance().askedNotification());
    EXPECT_FALSE(ui->findShown("reminderTimeView"));
    for (const bool dark : {false, true}) {
        shotIn("en", dark, "reminder_declined");
        shotIn("ko", dark, "reminder_declined");
    }
    LocalizationsScope::instance().setAppLanguage("en");
    tap("reminderSave");
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_TRUE(profileRow().value("notification_time").isNull());

    // Asked once: a tap on the next sheet's card asks nobody and shows the refusal.
    dialog = open();
    tap("permissionCard");
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("reminderDeclined") != nullptr; }));
    EXPECT_FALSE(AppPresenter::instance().currentDialog());
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return dialog.isReady(); }));
}

// No notification service answers: Allow and Don't allow each say that notifications
// are not available here and close the sheet; a burst of taps asks once and logs once.
TEST_F(SetNotificationTest, WithoutANotificationServiceATapSaysSoAndClosesTheSheet) {
    notifications.available = false;
    for (const char* line : {"allowLine", "dontAllowLine"}) {
        SCOPED_TRACE(line);
        AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
        QCoro::Task<void> dialog = open();
        ui->settle(300);
        LogCapture log;
        QQuickItem* target = item(line);
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        for (int i = 0; i < 3; ++i) QTest::mouseClick(ui->window(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); })) << "the sheet closes";
        EXPECT_EQ(AppPresenter::instance().toastMessage(), ReminderStrings::notificationsUnavailable());
        EXPECT_FALSE(AppPresenter::instance().currentDialog()) << "no question is put";
        EXPECT_EQ(log.withPrefix("[reminder] notifications are not available here").size(), 1);
        EXPECT_EQ(log.all().filter("denied: no notification service answers").size(), 0);
        EXPECT_TRUE(profileRow().value("notification_time").isNull());
    }
    EXPECT_FALSE(PreferencesStore::instance().containsKey(QString::fromLatin1(NotificationPermission::kAnswerKey)));
    // The toast over the window, in Japanese and dark too.
    QCoro::Task<void> dialog = open();
    ui->settle(300);
    for (const bool dark : {false, true}) {
        LocalizationsScope::instance().setAppLanguage(dark ? "ja" : "en");
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        tap("allowLine");
        ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
        shot(dark ? "reminder_unavailable_ja_dark" : "reminder_unavailable_en_light");
        if (!dark) dialog = open();
        ui->settle(300);
    }
    LocalizationsScope::instance().setAppLanguage("en");
}

TEST_F(SetNotificationTest, AllowedAtTheQuestionTheTimeViewStartsAtEightAndAFailedSaveStays) {
    LocalizationsScope::instance().setAppLanguage("ko");
    QCoro::Task<void> dialog = open();
    tap("permissionCard");
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    // The question in the language it was put in.
    for (const bool dark : {false, true}) shotIn("ko", dark, "permission_dialog");
    LocalizationsScope::instance().setAppLanguage("en");
    AppPresenter::instance().currentDialog()->answer(true);
    ASSERT_TRUE(timeViewShown());
    EXPECT_EQ(shownTime(), "8:00 PM");

    injectFault({{"path", "/rest/v1/profile"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    tap("reminderSave");
    EXPECT_TRUE(waitUntil([&] { return !toast().isEmpty(); })) << "the failure is shown";
    EXPECT_FALSE(dialog.isReady());
    dismissToast();
    tap("reminderSave");
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_TRUE(profileRow().value("notification_time").toString().startsWith("20:00:00"));
}

TEST(ReminderTimeText, TheProfileColumnTakesTheTimeOfDayWithMilliseconds) {
    EXPECT_EQ(SetNotificationWidgetState::notificationTimeText(QDateTime(QDate(2026, 3, 1), QTime(20, 30))), "20:30:00.000");
    EXPECT_EQ(SetNotificationWidgetState::notificationTimeText(QDateTime(QDate(2026, 3, 1), QTime(21, 0))), "21:00:00.000");
    EXPECT_FALSE(SetNotificationWidgetState::notificationTimeText(QDateTime()));
}

}  // namespace
