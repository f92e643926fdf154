/*
 * Tests when the app lock closes, when it asks for the device check and what each answer does, and
 * also the login password prompt. The fixture swaps in a clock moved by hand and a device check
 * with a scripted answer, and keeps bare pointers to both. Some tests feed lifecycle changes
 * straight to a gate state. Others load the real gate over a page and click through it. A check
 * runs asynchronously, so tests wait for the request, then for its effect, before they look at the
 * lock.
 */
#include <QQuickItem>
#include <cstdio>
#include <gtest/gtest.h>

#include "app_state.h"
#include "app_state_fixture.h"
#include "component/security/app_lock/app_lock_gate_state.h"
#include "component/security/password_prompt/password_prompt_state.h"
#include "component/settings/dark_mode_selection/dark_mode_selection_widget_state.h"
#include "event_loop.h"
#include "fake_device_authentication.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The app lock gate on a pinned clock with a scripted device check: when it locks and
// asks, what does not lock, and that a refused check keeps the lock screen. The view is
// the real gate over a page in the presenter's window.
namespace {

using Answer = FakeDeviceAuthentication::Answer;
using State = AppLifecycle::State;

class AppLockGateTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        AppPresenter::install(nullptr);
        auto fixed = std::make_unique<FixedClock>(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
        // The pointer is taken before ownership moves to Clock. It stays valid until tear-down
        // installs something else.
        clock = fixed.get();
        Clock::install(std::move(fixed));
        auto fake = std::make_unique<FakeDeviceAuthentication>(Answer::Yes);
        device = fake.get();
        DeviceAuthentication::install(std::move(fake));
    }
    void TearDown() override {
        // The window holds the gate, so it is destroyed before the check and the clock that the
        // gate relies on.
        ui.reset();
        DeviceAuthentication::install(nullptr);
        Clock::install(nullptr);
        AppPresenter::install(nullptr);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        AppStateTest::TearDown();
    }
    void enableLock() { FFAppState::instance().setAppLockEnabled(true); }

    // Away for `ms` in this lifecycle state, then back.
    void away(AppLockGateState& gate, State state, qint64 ms) {
        // Time passes only through advanceMs, so minutes away cost no real waiting. The order
        // matters: leave, advance, return.
        gate.didChangeAppLifecycleState(state);
        clock->advanceMs(ms);
        gate.didChangeAppLifecycleState(State::Resumed);
    }
    // Counts all requests since set-up and not since the last call, so the numbers in a test go
    // up: 1, 2, 3.
    bool asked(int times) {
        return waitUntil([&] { return device->reasons.size() == times; }) && device->reasons.size() == times;
    }

    // Calls the harness window's own QML function by name. The result is null if the call fails or
    // gives back no object.
    QObject* make(const QString& url) {
        QVariant made;
        QMetaObject::invokeMethod(ui->window(), "make", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, url),
                                  Q_ARG(QVariant, QVariantMap{}));
        return made.value<QObject*>();
    }
    // The real gate in a window, over a button that counts its taps (`page`).
    AppLockGateState* openGate() {
        ui = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(ui->load(QStringLiteral("qrc:/tests/support/qml/PopupHarness.qml"))) << ui->errors().toStdString();
        // The page is made before the gate, and the tap tests rely on the gate lying above it.
        page = qobject_cast<QQuickItem*>(make(QStringLiteral("qrc:/tests/support/qml/SampleCounter.qml")));
        QObject* gate = make(QStringLiteral("qrc:/qt/qml/Dovra/component/security/app_lock/AppLockGate.qml"));
        EXPECT_TRUE(gate);
        // EXPECT does not leave the function and ASSERT cannot be used where a value is returned,
        // so null is handled by hand.
        if (!gate) return nullptr;
        ui->settle(100);
        return gate->property("gateState").value<AppLockGateState*>();
    }
    void shot(const QString& name) {
        ui->settle(400);
        // The language code is part of the path, so the same name shot in English and in Spanish
        // gives two files.
        const QString path = testScreenshotPath(QStringLiteral("app_lock/") +
                                                LocalizationsScope::instance().languageCode() + u'/' + name +
                                                QStringLiteral(".png"));
        ASSERT_TRUE(ui->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    // Not owned: both pointers refer to objects held by Clock and DeviceAuthentication.
    FixedClock* clock = nullptr;
    FakeDeviceAuthentication* device = nullptr;
    std::unique_ptr<QmlTestHelper> ui;
    QQuickItem* page = nullptr;
};

TEST_F(AppLockGateTest, ReturningAfterAMinutePausedLocksAndAsks) {
    enableLock();
    // Built after the lock is enabled, since a gate made with the lock off starts open, as the
    // next test shows.
    AppLockGateState gate;
    EXPECT_TRUE(gate.locked()) << "the lock is on at start";
    device->setAnswer(Answer::Yes);
    // Starts the first request. Until this call the gate is locked but has not asked.
    gate.firstFrameShown();
    ASSERT_TRUE(asked(1));
    ASSERT_TRUE(waitUntil([&] { return !gate.locked(); }));
    EXPECT_EQ(device->reasons.first(), AppLockGateState::_reason());

    // One second short of the minute that locks.
    away(gate, State::Paused, 59'000);
    EXPECT_FALSE(gate.locked()) << "59 s away";
    // Five minutes is far beyond the limit, but Inactive does not start the count: only Paused
    // does.
    away(gate, State::Inactive, 5 * 60'000);
    EXPECT_FALSE(gate.locked()) << "focus lost while shown";
    EXPECT_EQ(device->reasons.size(), 1);

    // Counted from the first pause: a second pause report does not restart it.
    device->setAnswer(Answer::No);
    gate.didChangeAppLifecycleState(State::Paused);
    clock->advanceMs(40'000);
    gate.didChangeAppLifecycleState(State::Paused);
    // 40 s + 20 s = 60 s since the first pause, which is just enough. Counted from the second
    // pause it would be 20 s and the gate would stay open.
    clock->advanceMs(20'000);
    gate.didChangeAppLifecycleState(State::Resumed);
    EXPECT_TRUE(gate.locked()) << "60 s away";
    ASSERT_TRUE(asked(2));
    // A refusal leaves locked() true all along, so the end of the check can be seen only through
    // unlocking().
    ASSERT_TRUE(waitUntil([&] { return !gate.unlocking(); }));
    EXPECT_TRUE(gate.locked()) << "a refused check keeps the lock screen";

    // Coming back to a locked gate asks again at once, whatever the time away.
    device->setAnswer(Answer::Yes);
    away(gate, State::Paused, 1'000);
    ASSERT_TRUE(asked(3));
    ASSERT_TRUE(waitUntil([&] { return !gate.locked(); }));

    // Turned off while running: nothing relocks.
    FFAppState::instance().setAppLockEnabled(false);
    // Ten minutes paused would lock if the setting were still on, so the gate must read it at this
    // point and not keep its value from the start.
    away(gate, State::Paused, 10 * 60'000);
    EXPECT_FALSE(gate.locked());
    EXPECT_EQ(device->reasons.size(), 3);
}

TEST_F(AppLockGateTest, LockOffAtStartNeverAsks) {
    AppLockGateState gate;
    gate.firstFrameShown();
    EXPECT_FALSE(gate.locked());
    enableLock();  // on from now: takes effect on the next long absence only
    gate.didChangeAppLifecycleState(State::Resumed);
    EXPECT_FALSE(gate.locked());
    EXPECT_TRUE(device->reasons.isEmpty());
}

TEST_F(AppLockGateTest, LockScreenTakesEveryTapAndAFailingCheckOffersOnlyLogOut) {
    enableLock();
    // Set before the gate opens, because the gate asks by itself once its first frame is shown.
    device->setAnswer(Answer::No);
    AppLockGateState* gate = openGate();
    ASSERT_TRUE(gate);
    ASSERT_TRUE(asked(1)) << "the prompt opens after the first frame";
    ASSERT_TRUE(waitUntil([&] { return !gate->unlocking(); }));
    EXPECT_TRUE(gate->locked());
    ASSERT_TRUE(ui->findShown(QStringLiteral("appLockUnlock")));
    EXPECT_EQ(ui->findShown(QStringLiteral("appLockTitle"))->property("text").toString(), "Dovra is locked");
    EXPECT_EQ(ui->findShown(QStringLiteral("appLockBody"))->property("text").toString(),
              "Enter your login password to open it.");
    // A page's dialog opened under the lock shows nothing through it, and Unlock still answers.
    QCoro::Task<void> pageDialog = showAppNoticeDialog(QStringLiteral("A page's notice"));
    ui->settle(300);
    shot(QStringLiteral("lock_screen"));
    // Looked up now and clicked twice: under the lock the count must stay 0, and after unlocking
    // it must reach 1.
    QQuickItem* pageButton = page->findChild<QQuickItem*>(QStringLiteral("incrementButton"));
    ASSERT_TRUE(pageButton);
    ui->click(pageButton);
    EXPECT_EQ(page->property("count").toInt(), 0) << "nothing behind the lock screen reacts";

    device->setAnswer(Answer::Yes);
    ui->click(QStringLiteral("appLockUnlock"));
    ASSERT_TRUE(asked(2));
    ASSERT_TRUE(waitUntil([&] { return !gate->locked(); }));
    EXPECT_FALSE(ui->findShown(QStringLiteral("appLockGate")));
    // The notice opened under the lock is still up after unlocking, and it has to go before the
    // page can take the next click.
    AppPresenter::instance().currentDialog()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return pageDialog.isReady(); }));
    ui->settle(300);
    ui->click(pageButton);
    EXPECT_EQ(page->property("count").toInt(), 1);

    // The facility fails from now on: the gate stays shut and says why.
    device->setAnswer(Answer::PlatformError);
    gate->didChangeAppLifecycleState(State::Paused);
    clock->advanceMs(61'000);
    gate->didChangeAppLifecycleState(State::Resumed);
    ASSERT_TRUE(asked(3));
    ASSERT_TRUE(waitUntil([&] { return !gate->unlocking(); }));
    // After a platform error the Unlock button stays, and the next step clicks it to try again.
    EXPECT_TRUE(gate->locked()) << "a fault of the check never opens the app";
    // Unsupported differs from an error: checkAvailable() turns false, the Unlock button goes and
    // Log out is what remains.
    device->setAnswer(Answer::Unsupported);
    ui->click(QStringLiteral("appLockUnlock"));
    ASSERT_TRUE(waitUntil([&] { return !gate->checkAvailable(); }));
    EXPECT_TRUE(gate->locked()) << "no check at all never opens the app";
    EXPECT_FALSE(ui->findShown(QStringLiteral("appLockUnlock")));
    ASSERT_TRUE(ui->findShown(QStringLiteral("appLockLogOut")));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    shot(QStringLiteral("lock_screen_unavailable_dark"));
}

}  // namespace

namespace {

// The app's login password prompt in the presenter's window: the reason, PAM's texts of
// a refused try, and what was typed handed back once; Escape cancels.
TEST_F(AppLockGateTest, PasswordPromptShowsWhyAndHandsBackWhatWasTyped) {
    // No gate is opened here. The harness alone is enough to show the prompt.
    ui = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(ui->load(QStringLiteral("qrc:/tests/support/qml/PopupHarness.qml"))) << ui->errors().toStdString();
    QCoro::Task<std::optional<QString>> asking =
        askLoginPassword({QStringLiteral("Unlock Dovra"), {QStringLiteral("Authentication failure")}, true});
    ASSERT_TRUE(waitUntil([&] { return ui->findShown(QStringLiteral("loginPasswordField")) != nullptr; }));
    EXPECT_EQ(ui->findShown(QStringLiteral("passwordPromptReason"))->property("text").toString(), "Unlock Dovra");
    EXPECT_EQ(ui->findShown(QStringLiteral("passwordPromptMessage"))->property("text").toString(),
              "Authentication failure");
    // A page's dialog opened meanwhile waits behind the prompt, which stays in front.
    QCoro::Task<void> pageDialog = showThemeSelectionDialog();
    ui->settle(100);
    // The current view is still the prompt although the theme dialog was requested after it, so
    // the typing below reaches the password field.
    ASSERT_TRUE(qobject_cast<PasswordPromptState*>(AppPresenter::instance().currentView()->viewState()));
    ui->typeText(QStringLiteral("s3cret"));
    shot(QStringLiteral("password_prompt"));
    ui->pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return asking.isReady(); }));
    EXPECT_EQ(runTask(std::move(asking)), std::optional<QString>(QStringLiteral("s3cret")));
    // The waiting dialog comes up only once the prompt has ended. It is closed here so that the
    // second prompt starts with nothing else open.
    ASSERT_TRUE(waitUntil([&] { return ui->findShown(QStringLiteral("themeLight")) != nullptr; }));
    ui->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return pageDialog.isReady(); }));

    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    // The same variable is used again, which works because runTask has taken the first task out of
    // it. The message list is empty this time.
    asking = askLoginPassword({QStringLiteral("Desbloquear Dovra"), {}, true});
    ASSERT_TRUE(waitUntil([&] { return ui->findShown(QStringLiteral("loginPasswordField")) != nullptr; }));
    EXPECT_EQ(ui->findShown(QStringLiteral("passwordPromptMessage"))->property("text").toString(),
              "No se aceptó esa contraseña. Inténtalo de nuevo.")
        << "a refusal without PAM's texts says so itself";
    shot(QStringLiteral("password_prompt"));
    ui->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return asking.isReady(); }));
    // Cancelling yields no value at all, which a caller can tell apart from an empty password.
    EXPECT_EQ(runTask(std::move(asking)), std::nullopt);
}

}  // namespace
