/*
 * Runs the home page's update check against a served release and served version rules, then works
 * the resulting dialog with keys, clicks and taps. A test serves its rules, calls
 * checkOnNewHomePage, and reads or presses items by object name through the QML helper. The
 * presenter, build settings, URL opener, language and theme are process-wide, so SetUp and
 * TearDown must bracket them. Checks may still be running when a helper returns, which is why the
 * fixture keeps their tasks and widget states until TearDown.
 */
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "app_release_backend_fixture.h"
#include "component/app_update/auto_update_checker/auto_update_checker_widget_state.h"
#include "component/app_update/update_dialog/update_dialog_widget_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "platform/build_settings/build_settings.h"
#include "platform/url_opener/url_opener.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "services/app_update/controlled_upgrader.h"

// The home page's update check and its dialog as the app shows them: the presenter's
// frame in a window offscreen, the newest release and the rules from dovra-backend, the
// installed version 1.4.2 and a pinned clock.
namespace {

constexpr qint64 kDayMs = 24LL * 3600 * 1000;
const QString kReleasePage = QStringLiteral("https://dovra.app/download");

class UpdateCheckTest : public AppReleaseBackendTest {
protected:
    // The settings, the opener and the served release are in place before the harness page loads,
    // and a test adds its own rules before starting a check. The installed version 1.4.2 is the
    // number that all the rules below are measured against.
    void SetUp() override {
        AppReleaseBackendTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves that function alone, so it has to be
        // asked for here before the backend is used.
        if (IsSkipped() || HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        AppPresenter::install(nullptr);
        AutoUpdateCheckerWidgetState::forgetUpgrader();
        // Kept whole so that TearDown can put back the settings that other tests in the process
        // see.
        buildBefore = BuildSettings::instance();
        BuildSettings build = buildBefore;
        build.appReleaseUrl.clear();
        build.backendUrl = backend.baseUrl();
        build.appVersion = QStringLiteral("1.4.2");
        BuildSettings::install(build);
        UrlOpener::install(&opener);
        serveRelease({{"version", "1.5.0"}, {"release_page", kReleasePage}});
        ui = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(ui->load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << ui->errors().toStdString();
    }
    // The order matters: the dialog is dismissed first so that a check waiting on it can finish,
    // then the tasks are awaited, and after that the objects they use are released.
    void TearDown() override {
        if (AppPresenter::instance().currentView()) AppPresenter::instance().currentView()->dismiss();
        // With no checks started the condition is true at once, so a test that failed early does
        // not wait here.
        waitUntil([&] { return std::all_of(checks.begin(), checks.end(), [](auto& c) { return c.isReady(); }); });
        // The tasks go before the widget states, because they are coroutines of those objects.
        checks.clear();
        checkers.clear();
        ui.reset();
        AutoUpdateCheckerWidgetState::forgetUpgrader();
        // The installed opener is a member of this fixture, so the global pointer has to be
        // cleared before the fixture is destroyed.
        UrlOpener::install(nullptr);
        BuildSettings::install(buildBefore);
        AppPresenter::install(nullptr);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        AppReleaseBackendTest::TearDown();
    }

    // The notes are a JSON object from language code to text with English alone, which lets the
    // French run show the fallback. In the raw string the \n stays a JSON escape and becomes a
    // line break when the JSON is read.
    void serveRules(const char* minimum, const char* prompt) {
        AppReleaseBackendTest::serveRules({{"minimum_app_version", minimum},
                                           {"prompt_for_version", prompt},
                                           {"release_notes", R"({"en": "Faster sync.\nA calmer home page."})"}});
    }
    // A new home page's check; true when it opened the dialog, false when it ended
    // without one.
    bool checkOnNewHomePage() {
        // Held through a pointer so that the widget state keeps its address when the vector grows
        // while an earlier check is still using it.
        checkers.push_back(std::make_unique<AutoUpdateCheckerWidgetState>());
        checks.push_back(checkers.back()->_checkForUpdates());
        // The reference holds until the next push_back, so it must not be kept beyond this call.
        QCoro::Task<void>& check = checks.back();
        // Either outcome ends the wait: a dialog appears, or the check finishes without one.
        // Running out the 10 seconds is recorded as a failure, so a false result from a hanging
        // check does not pass unnoticed.
        EXPECT_TRUE(waitUntil([&] { return dialog() != nullptr || check.isReady(); }, 10000));
        if (!dialog()) return false;
        ui->settle(700);  // the card's entrance
        return true;
    }
    // The cast gives null for a view of another type, so another dialog on the presenter counts as
    // no update dialog.
    UpdateDialogWidgetState* dialog() {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view ? qobject_cast<UpdateDialogWidgetState*>(view->viewState()) : nullptr;
    }
    bool dialogCloses() { return waitUntil([&] { return dialog() == nullptr; }, 3000); }
    // A missing item yields a marker text, so a comparison fails with a readable message instead
    // of using a null pointer.
    QString shownText(const QString& name) {
        QQuickItem* item = ui->findShown(name);
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    // The assertion leaves this helper and not the calling test, which goes on to its next line
    // with the failure recorded.
    void tap(const QString& name) {
        QQuickItem* item = ui->findShown(name);
        ASSERT_TRUE(item) << qPrintable(name);
        ui->click(item);
        ui->settle(80);
    }
    // The language code is part of the path, so "update_required" taken in English and again in
    // French gives two pictures.
    void shot(const QString& name) {
        ui->settle(300);
        const QString path = testScreenshotPath(QStringLiteral("app_update/") +
                                                LocalizationsScope::instance().languageCode() + u'/' + name + QStringLiteral(".png"));
        ASSERT_TRUE(ui->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    BuildSettings buildBefore;
    RecordingUrlOpener opener;
    std::vector<std::unique_ptr<AutoUpdateCheckerWidgetState>> checkers;
    std::vector<QCoro::Task<void>> checks;
    std::unique_ptr<QmlTestHelper> ui;
};

TEST_F(UpdateCheckTest, ANewVersionIsOfferedWithLaterAndNotAgainWithinADay) {
    // The installed 1.4.2 is above the minimum 1.0.0 and below the prompt version 1.5.0, so the
    // update is offered but not forced.
    serveRules("1.0.0", "1.5.0");
    ASSERT_TRUE(checkOnNewHomePage());
    EXPECT_EQ(shownText("updateTitle"), "New version available");
    EXPECT_EQ(shownText("updateMessage"),
              "We've made some improvements in version 1.5.0. Update now to get the latest experience!");
    EXPECT_EQ(shownText("updateReleaseNotesText"), "Faster sync.\nA calmer home page.");
    ASSERT_TRUE(ui->findShown("updateLater"));
    shot("update_available");
    tap("updateLater");
    ASSERT_TRUE(dialogCloses());

    EXPECT_FALSE(checkOnNewHomePage()) << "shown a moment ago";
    // One millisecond short of a day is still refused, and the next one completes the day exactly,
    // so the limit includes its end. The refused checks in between must not restart the day, or
    // the check at the full day would fail too.
    clock->advanceMs(kDayMs - 1);
    EXPECT_FALSE(checkOnNewHomePage()) << "not yet a day";
    clock->advanceMs(1);
    ASSERT_TRUE(checkOnNewHomePage()) << "a day later";
    ui->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(dialogCloses()) << "Escape closes the offer";

    // French, dark: the notes have only English, which is shown.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    // The showing that Escape closed counts as well, so another full day has to pass.
    clock->advanceMs(kDayMs);
    ASSERT_TRUE(checkOnNewHomePage());
    EXPECT_EQ(shownText("updateTitle"), "Nouvelle version disponible");
    EXPECT_EQ(shownText("updateReleaseNotesText"), "Faster sync.\nA calmer home page.");
    shot("update_available_dark");
    ui->settle(200);
    tap("updateNow");
    ASSERT_TRUE(dialogCloses()) << "the offer closes as the page opens";
    // Comparing the whole list also shows that neither Later nor Escape opened a page earlier in
    // the test.
    EXPECT_EQ(opener.openedUrls(), QStringList{kReleasePage});
}

TEST_F(UpdateCheckTest, ABlockedVersionGetsADialogThatOnlyAnUpdateLeaves) {
    // The minimum 1.4.3 is just above the installed 1.4.2. The prompt version 1.0.0 would call for
    // no offer, so the dialog here comes from the minimum alone.
    serveRules("1.4.3", "1.0.0");
    ASSERT_TRUE(checkOnNewHomePage());
    EXPECT_TRUE(dialog()->blocked());
    EXPECT_EQ(shownText("updateTitle"), "Time to Update!");
    EXPECT_EQ(shownText("updateMessage"), "We've made some important improvements! Please update to keep using Dovra.");
    EXPECT_FALSE(ui->findShown("updateLater"));
    shot("update_required");

    ui->pressKey(Qt::Key_Escape);
    // The first point lies near the window's corner, outside the card. The second click uses the
    // mouse's Back button, so its position is not what matters.
    QTest::mouseClick(ui->window(), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(ui->window(), Qt::BackButton, {}, QPoint(195, 422));
    ui->settle(300);
    ASSERT_TRUE(dialog()) << "neither Escape, a tap beside it nor Back closes it";

    tap("updateNow");
    EXPECT_EQ(opener.openedUrls(), QStringList{kReleasePage});
    // Staying open is not an event to wait for, so time is given for a wrong close to show before
    // the dialog is looked up.
    ui->settle(300);
    EXPECT_TRUE(dialog()) << "the app stays blocked while the page is open";
    ui->pressKey(Qt::Key_Tab);
    ui->pressKey(Qt::Key_Space);
    EXPECT_EQ(opener.openedUrls().size(), 2) << "Tab reaches Update now, Space presses it";

    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    ui->settle(100);
    EXPECT_EQ(shownText("updateTitle"), "C'est l'heure de la mise à jour\u00A0!");
    shot("update_required");

    // Each new home page asks again, alerted a moment ago or not.
    AppPresenter::instance().currentView()->dismiss();
    // A dismissal from code still goes through; it is the user's ways out that are shut. The clock
    // has not moved since the first alert, so the check that follows shows that the one-day limit
    // does not hold back a blocked version.
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(checkOnNewHomePage());
}

TEST_F(UpdateCheckTest, AReleasePageOnlyOpensOverHttpsAndAFailureIsShown) {
    serveRules("1.4.3", "1.0.0");
    for (const char* page : {"http://dovra.app/download", "javascript:alert(1)", "file:///etc/passwd", "https://", ""}) {
        serveRelease({{"version", "1.5.0"}, {"release_page", page}});
        // Drops what earlier checks kept, so that each round works with the release page just
        // served.
        AutoUpdateCheckerWidgetState::forgetUpgrader();
        ASSERT_TRUE(checkOnNewHomePage()) << page;
        tap("updateNow");
        EXPECT_EQ(AppPresenter::instance().toastMessage(),
                  "The download page could not be opened. Please try again later.") << page;
        // The opener records a request even when it cannot carry it out, as the end of this test
        // shows, so an empty list means the address was turned down before reaching it.
        EXPECT_TRUE(opener.openedUrls().isEmpty()) << page;
        AppPresenter::instance().currentView()->dismiss();
        ASSERT_TRUE(dialogCloses());
    }
    // A page the desktop cannot open keeps a normal offer open, with the message.
    serveRules("1.0.0", "1.5.0");
    serveRelease({{"version", "1.5.0"}, {"release_page", kReleasePage}});
    AutoUpdateCheckerWidgetState::forgetUpgrader();
    clock->advanceMs(kDayMs);  // the blocked dialogs above were alerts too
    // From here the address itself is acceptable and the opening fails, so the URL is recorded and
    // the same message still appears.
    opener.setCanOpen(false);
    ASSERT_TRUE(checkOnNewHomePage());
    tap("updateNow");
    EXPECT_EQ(opener.openedUrls(), QStringList{kReleasePage});
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "The download page could not be opened. Please try again later.");
    EXPECT_TRUE(dialog()) << "the user may try again or choose Later";
}

TEST_F(UpdateCheckTest, AFailedFirstCheckIsTriedAgainByTheNextHomePage) {
    serveRules("1.0.0", "1.5.0");
    serveRelease({{"version", ""}});
    // The lookup answers but has no usable version, and the check ends quietly without a dialog.
    EXPECT_FALSE(checkOnNewHomePage()) << "a lookup without a version";
    // Neither forgetUpgrader nor a clock step comes between the two checks, so the second succeeds
    // only if the failed one was not kept as a result and did not use up the day's alert.
    serveRelease({{"version", "1.5.0"}, {"release_page", kReleasePage}});
    EXPECT_TRUE(checkOnNewHomePage());
}

}  // namespace
