/*
 * Starts the app signed out and checks the welcome page as a user meets it: what its creation
 * resets, which theme it applies, where its two buttons lead, and how its greeting is typed and
 * translated. Creating the page starts jobs that clear the former user's app state and log the
 * screen, so checks wait for those jobs first. Navigating to the named route creates the page anew
 * and repeats the jobs, while popping back to it does not. State is read from shared objects such
 * as FFAppState and the preferences store.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "auth/welcome/typewriter_text_state.h"
#include "auth/welcome/welcome_widget_state.h"
#include "kivo/animations/animation_frame.h"
#include "kivo/util/clock.h"
#include "platform/preferences/preferences_store.h"
#include "signed_out_app.h"

namespace {

// Only needs to exist: it makes the category lists non-empty, so that finding them empty later
// proves a reset.
CategoryDataStruct someCategory() {
    CategoryDataStruct category;
    category.title = QStringLiteral("Food");
    return category;
}

QDateTime local(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

}  // namespace

class WelcomePageTest : public SignedOutAppTest {
protected:
    // A user's leftovers, as a sign-out that did not clear them would leave them.
    void leaveUserData() {
        FFAppState& s = FFAppState::instance();
        // The state is bound to a user before it is filled. The values set after it differ from
        // what the page resets to, for example mood 1 against 4 and EUR against USD, so a field
        // that was skipped would be noticed.
        s.resetForUser(QStringLiteral("user-a"));
        CurrentWalletStruct wallet;
        wallet.id = 7;
        wallet.name = QStringLiteral("Trip");
        CurrencyDataStruct euro;
        euro.code = QStringLiteral("EUR");
        euro.symbol = QStringLiteral("€");
        wallet.currency = euro;
        s.setCurrentWallet(wallet);
        s.setCurrency(euro);
        s.setDovraPersonality(QStringLiteral("sarcastic"));
        s.setDovraResponseTone(QStringLiteral("short"));
        s.setDovraMoodId(1);
        s.setCurrentWalletIdList({7, 8});
        s.setCategoryListExpense({someCategory()});
        s.setCategoryListIncome({someCategory()});
        s.setExpenseLoopCount(3);
        s.setIncomeLoopCount(2);
    }
    // Looks the page up on each call instead of keeping a pointer, because navigation replaces the
    // page and its state. It gives null while no page exists, which waitForStartupJobs counts as
    // not done yet.
    WelcomeWidgetState* welcomeState() const {
        QQuickItem* page = find(QStringLiteral("welcomePage"));
        return page ? page->findChild<WelcomeWidgetState*>() : nullptr;
    }
    bool waitForStartupJobs() {
        return waitUntil([&] { return welcomeState() && welcomeState()->startupJobsDone(); });
    }
};

TEST_F(WelcomePageTest, EveryCreationResetsTheUsersAppStateAndLogsTheScreen) {
    // The leftovers must be in place before the app starts, since the page clears them as part of
    // being created.
    leaveUserData();
    startApp();
    // The picture fades in from nothing as the page appears.
    const auto imageOpacity = [&] {
        // The item is dereferenced without a check, so this may only be called once waitForItem
        // has found it, as the next line makes sure.
        return find(QStringLiteral("welcomeImageAnimated"))->property("frame").value<AnimationFrame>().opacity;
    };
    ASSERT_TRUE(waitForItem(QStringLiteral("welcomeImageAnimated")));
    EXPECT_LT(imageOpacity(), 1.0);
    ASSERT_TRUE(waitForStartupJobs());
    EXPECT_EQ(stackNames(), QStringList{QStringLiteral("_initialize")});

    const FFAppState& s = FFAppState::instance();
    EXPECT_EQ(s.currentWallet().id(), 0);
    EXPECT_EQ(s.currentWallet().name(), QString());
    EXPECT_EQ(s.currentWallet().currency().code(), QStringLiteral("USD"));
    EXPECT_EQ(s.currency().code(), QStringLiteral("USD"));
    EXPECT_EQ(s.currency().symbol(), QStringLiteral("$"));
    EXPECT_EQ(s.dovraPersonality(), QString());
    EXPECT_EQ(s.dovraResponseTone(), QString());
    EXPECT_EQ(s.dovraMoodId(), 4);
    EXPECT_TRUE(s.currentWalletIdList().isEmpty());
    EXPECT_TRUE(s.categoryListExpense().isEmpty());
    EXPECT_TRUE(s.categoryListIncome().isEmpty());
    EXPECT_EQ(s.expenseLoopCount(), 0);
    EXPECT_EQ(s.incomeLoopCount(), 0);
    // The assistant settings are cleared in the store too, so a restart keeps them empty.
    PreferencesStore& prefs = PreferencesStore::instance();
    // Read from the store and not through FFAppState, because clearing only the values in memory
    // would bring the old ones back at the next start.
    EXPECT_EQ(prefs.getString(QStringLiteral("ff_dovraPersonality")), QString());
    EXPECT_EQ(prefs.getString(QStringLiteral("ff_dovraResponseTone")), QString());
    EXPECT_EQ(prefs.getInt(QStringLiteral("ff_dovraMoodId")), 4);
    EXPECT_EQ(screenViews(), QStringList{QStringLiteral("Welcome")});
    EXPECT_TRUE(waitUntil([&] { return imageOpacity() == 1.0; }));

    // A fallback to the page (here the named route) is a new creation: it resets again.
    FFAppState::instance().setDovraPersonality(QStringLiteral("cheerful"));
    router().goNamed(QStringLiteral("Welcome"));
    // Waits for the second screen view first. Asking for the startup jobs straight after the
    // navigation could still find the old page, whose jobs are long done.
    ASSERT_TRUE(waitUntil([&] { return screenViews().size() == 2; }));
    ASSERT_TRUE(waitForStartupJobs());
    EXPECT_EQ(FFAppState::instance().dovraPersonality(), QString());
}

TEST_F(WelcomePageTest, StoredLightThemeIsReappliedOtherChoicesAreLeftAlone) {
    struct Case {
        int colorTheme;
        KivoTheme::ThemeMode expected;
    };
    startApp();
    // Choice 2 turns the dark mode set below into light, while 1 and 3 leave it dark. The page
    // thus acts on the stored light choice only.
    for (const Case& c : {Case{2, KivoTheme::Light}, Case{1, KivoTheme::Dark}, Case{3, KivoTheme::Dark}}) {
        SCOPED_TRACE(c.colorTheme);
        FFAppState::instance().setColorTheme(c.colorTheme);
        // Dark is set again in each round, so the light mode left by the first round cannot leak
        // into the next, and light can only come from the page.
        app->setThemeMode(KivoTheme::Dark);
        // The count before navigating is the baseline: one more view means that the new page of
        // this round exists.
        const qsizetype views = screenViews().size();
        router().goNamed(QStringLiteral("Welcome"));
        ASSERT_TRUE(waitUntil([&] { return screenViews().size() == views + 1; }));
        ASSERT_TRUE(waitForStartupJobs());
        EXPECT_EQ(KivoTheme::instance().mode(), c.expected);
    }
}

TEST_F(WelcomePageTest, GetStartedSetsThePeriodsFromNowAndOpensTheIntroductionOnce) {
    auto clock = std::make_unique<FixedClock>(local(2026, 3, 18, 15, 30));  // a Wednesday
    // Ownership of the clock moves to Clock in the next line, so a plain pointer is kept to change
    // the time later. It stays valid as long as this clock is installed.
    FixedClock* now = clock.get();
    Clock::install(std::move(clock));
    startApp();
    ASSERT_TRUE(waitForItem(QStringLiteral("welcomeGetStarted")));

    QQuickItem* button = find(QStringLiteral("welcomeGetStarted"));
    ui->click(button);
    // Both clicks arrive before the 300 ms transition is over. One Introduction on the stack shows
    // that the second one was ignored.
    ui->click(button);  // a second quick tap while the first one runs
    ui->settle(50);
    EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("_initialize"), QStringLiteral("Introduction")}));
    EXPECT_EQ(router().top()->transitionType(), QStringLiteral("rightToLeft"));
    EXPECT_EQ(router().top()->transitionDuration(), 300);

    const FFAppState& s = FFAppState::instance();
    // From Wednesday 18 March 2026, 15:30, month and year go back to their first day at midnight,
    // while the day and the custom start keep the time. The custom end is the first of the next
    // month, 1 April, and the week starts on Monday 16 March.
    EXPECT_EQ(s.selectedMonthState(), local(2026, 3, 1));
    EXPECT_EQ(s.selectedYearState(), local(2026, 1, 1));
    EXPECT_EQ(s.selectedDayState(), local(2026, 3, 18, 15, 30));
    EXPECT_EQ(s.selectedStartCustom(), local(2026, 3, 18, 15, 30));
    EXPECT_EQ(s.selectedEndCustom(), local(2026, 4, 1));
    EXPECT_EQ(s.selectedWeekState(), local(2026, 3, 16));

    // Back from the carousel, a new tap takes the time afresh.
    ui->settle(400);
    // The 400 ms before and after the pop let the 300 ms transitions finish, so the next click
    // lands on a page at rest.
    router().pop();
    now->set(local(2026, 5, 2, 9, 0));
    ui->settle(400);
    ui->click(find(QStringLiteral("welcomeGetStarted")));
    ui->settle(50);
    EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("_initialize"), QStringLiteral("Introduction")}));
    EXPECT_EQ(s.selectedDayState(), local(2026, 5, 2, 9, 0));
    EXPECT_EQ(s.selectedMonthState(), local(2026, 5, 1));
    // 2 May 2026 is a Saturday, so its week starts on Monday 27 April. The start of the week may
    // lie in the month before the selected one.
    EXPECT_EQ(s.selectedWeekState(), local(2026, 4, 27));
}

TEST_F(WelcomePageTest, LoginLinkPushesLoginAndComingBackDoesNotResetAgain) {
    startApp();
    ASSERT_TRUE(waitForStartupJobs());
    ui->click(find(QStringLiteral("welcomeLoginLinkArea")));
    ui->settle(50);
    EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("_initialize"), QStringLiteral("Login")}));

    // Set after the page has done its reset. If popping back created the page again, this value
    // would be gone and a second Welcome view would be logged.
    FFAppState::instance().setDovraPersonality(QStringLiteral("kept"));
    ui->settle(400);
    router().pop();
    ui->settle(400);
    EXPECT_EQ(stackNames(), QStringList{QStringLiteral("_initialize")});
    EXPECT_EQ(FFAppState::instance().dovraPersonality(), QStringLiteral("kept"));
    EXPECT_EQ(screenViews().count(QStringLiteral("Welcome")), 1);
}

TEST_F(WelcomePageTest, ChoosingALanguageChangesEveryTextRetypesTheGreetingAndIsStored) {
    startApp();
    ASSERT_TRUE(waitForItem(QStringLiteral("welcomeGreeting")));
    // Longer than 2400 ms, the longest time a reveal can take, so the greeting is complete
    // whatever its length.
    ui->settle(2600);  // the English greeting is fully typed
    QQuickItem* greeting = find(QStringLiteral("welcomeGreeting"));
    auto* reveal = greeting->findChild<TypewriterTextState*>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->visibleCount(), reveal->graphemeCount());
    ui->saveScreenshot(testScreenshotPath(QStringLiteral("welcome-en.png")));

    // The language is chosen on the page's state directly, without going through the controls on
    // screen.
    welcomeState()->chooseLanguage(QStringLiteral("ja"));
    ui->settle(30);
    // A separate Japanese instance supplies the expected texts, so the comparison does not depend
    // on the language the app has switched to.
    const FFLocalizations ja(FFLocalizations::createLocale(QStringLiteral("ja")));
    // The same reveal object is still used here: the switch changes the texts in place and does
    // not create a new page.
    EXPECT_EQ(reveal->text(), ja.getText(QStringLiteral("yjq1iy90")));
    EXPECT_LT(reveal->visibleCount(), reveal->graphemeCount());  // typed again from the start
    EXPECT_EQ(find(QStringLiteral("welcomeHeadline"))->property("text").toString(), ja.getText(QStringLiteral("4wwsu06h")));
    EXPECT_EQ(find(QStringLiteral("welcomeLoginLink"))->property("text").toString(), ja.getText(QStringLiteral("65akrob2")));
    EXPECT_EQ(PreferencesStore::instance().getString(FFLocalizations::kLocaleStorageKey), QStringLiteral("ja"));

    ui->settle(300);
    ui->saveScreenshot(testScreenshotPath(QStringLiteral("welcome-ja-typing.png")));
    // 30, 300 and 2300 ms add up to 2630 ms since the switch, again more than the longest reveal,
    // so the last picture shows the finished text.
    ui->settle(2300);
    ui->saveScreenshot(testScreenshotPath(QStringLiteral("welcome-ja.png")));
}

TEST_F(WelcomePageTest, WithReducedMotionTheGreetingShowsInFullAtTheFirstFrame) {
    // Set before the start, because the claim is about the very first frame and a later switch
    // would already have shown some typing.
    ReduceMotion::instance().setEnabled(true);
    startApp();
    ASSERT_TRUE(waitForItem(QStringLiteral("welcomeGreeting")));
    QQuickItem* greeting = find(QStringLiteral("welcomeGreeting"));
    // The text format tells the two modes apart: plain text when the greeting is shown in full,
    // another format while it is typed.
    EXPECT_EQ(greeting->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(greeting->property("text").toString(), LocalizationsScope::instance().getText(QStringLiteral("yjq1iy90")));

    // Switching the setting off shows the typing again at the next rebuild.
    ReduceMotion::instance().setEnabled(false);
    EXPECT_NE(greeting->property("textFormat").toInt(), int(Qt::PlainText));
}
