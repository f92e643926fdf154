/*
 * Shows the badge and streak dialogs in a real window over a real router and checks their texts,
 * timing, haptic pulses and the pages they lead to. The fixture installs the presenter, clock and
 * dialog service, then loads the window. Tests start a dialog as a task, tap items by object name,
 * and run the task to read its outcome. The calendar date is fixed, but animations run in real
 * time, so the timing tests measure elapsed milliseconds. Badge timelines can outlive their
 * dialog, which is why they are dropped around each test.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "component/rewards/badge_reward/badge_reward_widget_state.h"
#include "component/rewards/shown_reward_dialogs.h"
#include "component/rewards/streak/streak_widget_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/app_state_notifier.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "kivo/widgets/haptic_feedback.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "services/rewards/badge_reward_service.h"
#include "startup/route_table.h"

// The badge and streak dialogs as the app shows them: the presenter's real frame in a
// window offscreen, the app's router beneath, the clock pinned to Friday 6 June 2025.
namespace {

class RewardDialogsTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        runTask(FFLocalizations::initialize());
        AppPresenter::install(nullptr);
        // Dropped before the counts are reset: a timeline left by an earlier test could otherwise
        // pulse into this test's count.
        BadgeRewardWidgetState::dropPendingTimelines();
        HapticFeedback::instance().resetCounts();
        Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 6, 6), QTime(12, 0))));
        RewardDialogs::install(std::make_unique<ShownRewardDialogs>());
        // The user is signed in before the router is built from this notifier, so the router
        // starts out with a signed-in state.
        notifier.update(SignInState::user(QStringLiteral("user-1")));
        router = createRouter(notifier);
        // The key gets a bare pointer while the fixture keeps ownership, so tear-down detaches it
        // before the router is destroyed.
        appNavigatorKey().attach(router.get());
        QCoreApplication::processEvents();
        ui = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(ui->load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << ui->errors().toStdString();
    }
    void TearDown() override {
        BadgeRewardWidgetState::dropPendingTimelines();
        // The window goes first, while the router, presenter and clock that its items may use
        // still exist.
        ui.reset();
        appNavigatorKey().detach();
        router.reset();
        RewardDialogs::install(nullptr);
        AppPresenter::install(nullptr);
        Clock::install(nullptr);
        // Language and theme live in shared instances, so they are put back for the tests that
        // follow.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        DataRootTest::TearDown();
    }

    // Null when no view is up or when the current view's state is of another type, so callers test
    // the result before using it.
    template <class State>
    State* shownState() {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view ? qobject_cast<State*>(view->viewState()) : nullptr;
    }
    // Polls until the item appears. The last lookup is what is returned, so the result is null
    // when the wait runs out.
    QQuickItem* shown(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = ui->findShown(name)) != nullptr; });
        return found;
    }
    void tap(const QString& name) {
        QQuickItem* item = shown(name);
        // A failed ASSERT leaves just this helper. The calling test is marked as failed but goes
        // on with its next line.
        ASSERT_TRUE(item) << name.toStdString();
        ui->click(item);
        ui->settle();
    }
    // How many shown items carry the name.
    int countShown(const QString& name) const {
        std::function<int(QQuickItem*)> walk = [&](QQuickItem* at) {
            // A hidden item ends the walk for its whole subtree. Opacity is not looked at, so a
            // visible item that is fully faded still counts.
            if (!at->isVisible()) return 0;
            int n = at->objectName() == name ? 1 : 0;
            for (QQuickItem* child : at->childItems()) n += walk(child);
            return n;
        };
        return walk(ui->window()->contentItem());
    }
    // Opacity as drawn: the item's own times those of the animated holders above it.
    static qreal drawnOpacity(QQuickItem* item) {
        // Opacities multiply down the tree: an item at 0.5 in a holder at 0.5 is drawn at 0.25,
        // though its own property still says 0.5.
        qreal opacity = 1;
        for (QQuickItem* i = item; i; i = i->parentItem()) opacity *= i->opacity();
        return opacity;
    }
    void screenshot(const QString& name) {
        // This wait comes on top of the one in screenshotsOf, so a picture with a settleMs of 2600
        // is taken after about 3300 ms.
        ui->settle(700);
        ASSERT_TRUE(ui->saveScreenshot(testScreenshotPath(QStringLiteral("rewards/") + name + QStringLiteral(".png"))));
    }
    // The dialog opened afresh in English light and Korean dark, after `settleMs`.
    template <class Open>
    void screenshotsOf(const QString& name, Open open, int settleMs) {
        // Language and theme are set before open() runs, so each dialog is built under them and
        // not switched while showing.
        for (const bool korean : {false, true}) {
            LocalizationsScope::instance().setAppLanguage(korean ? QStringLiteral("ko") : QStringLiteral("en"));
            KivoTheme::instance().setMode(korean ? KivoTheme::Dark : KivoTheme::Light);
            QCoro::Task<void> dialog = open();
            ui->settle(settleMs);
            screenshot(name + (korean ? QStringLiteral("_ko_dark") : QStringLiteral("_en")));
            // Each dialog is dismissed and its task finished before the next round opens one, so
            // just one is up in each picture.
            AppPresenter::instance().currentView()->dismiss();
            runTask(std::move(dialog));
        }
    }

    // Declared ahead of the router that is built from it, so it is destroyed after the router.
    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    std::unique_ptr<QmlTestHelper> ui;
};

// A completed goal, with the total equal to the target. Only the badge kind varies between
// callers.
MilestoneAward award(MilestoneBadge badge) {
    MilestoneAward a;
    a.badge = badge;
    a.title = QStringLiteral("Holiday");
    a.total = 1200;
    a.target = 1200;
    a.currencySymbol = QStringLiteral("$");
    a.createdAt = QDateTime(QDate(2025, 1, 10), QTime(9, 0));
    a.completedAt = QDateTime(QDate(2025, 6, 5), QTime(18, 0));
    return a;
}

// A repeat award of count 5: the chip holds "x4" and "x5", the old count fading out and
// the new one in; one heavy pulse at 2.6 s. "View badge" ends it and the milestones open.
TEST_F(RewardDialogsTest, ARepeatAwardCountsUpPulsesAt2600MsAndViewBadgeOpensTheMilestones) {
    BadgeRewardService service({router->top()});
    // Started before the dialog opens, so the time read is at least the dialog's own age. That
    // makes the lower bounds below hold even on a slow machine.
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<bool> shownTask = service.showFor(award(MilestoneBadge::savings), 5);
    QQuickItem* previous = shown(QStringLiteral("badgePreviousCount"));
    QQuickItem* next = shown(QStringLiteral("badgeNewCount"));
    ASSERT_TRUE(previous && next);
    EXPECT_EQ(previous->property("text").toString(), "x4");
    EXPECT_EQ(next->property("text").toString(), "x5");

    // Stops 200 ms short of the pulse, which leaves room to check that nothing has moved yet.
    ASSERT_TRUE(waitUntil([&] { return clock.elapsed() >= 2400; }, 4000));
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Heavy), 0) << "not before 2.6 s";
    EXPECT_NEAR(drawnOpacity(previous), 1.0, 0.05) << "the old count fades from 2.6 s";
    EXPECT_NEAR(drawnOpacity(next), 0.0, 0.05) << "the new count fades in from 3 s";
    // Waits for exactly one pulse, and the elapsed time read straight after shows that it did not
    // come early.
    ASSERT_TRUE(waitUntil([] { return HapticFeedback::instance().count(HapticFeedback::Impact::Heavy) == 1; }));
    EXPECT_GE(clock.elapsed(), 2600);
    // Both fades must have ended: the new count starts at 3 s, later than the old one, so checking
    // one alone would not do.
    ASSERT_TRUE(waitUntil([&] { return drawnOpacity(next) > 0.99 && drawnOpacity(previous) < 0.01; }, 6000));
    EXPECT_TRUE(shownState<BadgeRewardWidgetState>()->showConfetti());
    EXPECT_TRUE(ui->findShown(QStringLiteral("badgeShare"))) << "a savings badge can be shared";

    tap(QStringLiteral("badgeViewBadge"));
    // The task yields true once the button has ended the dialog, and the milestones page is on the
    // router by then.
    EXPECT_TRUE(runTask(std::move(shownTask)));
    EXPECT_EQ(router->top()->routeName(), "Milestones");
}

// A first award has no chip and pulses at 3 s; the close button, Escape and the mouse's
// back button each end the dialog without the milestones, and an early close keeps the
// pulse.
TEST_F(RewardDialogsTest, AFirstAwardPulsesAt3000MsAndEveryCloseEndsItWithoutTheMilestones) {
    QElapsedTimer clock;
    clock.start();
    // Only the kind is given. The other fields keep their defaults, which make this a first award
    // without a count chip.
    QCoro::Task<BadgeDialogOutcome> first = RewardDialogs::instance().showBadge({QStringLiteral("budget")});
    ASSERT_TRUE(shown(QStringLiteral("badgeClose")));
    EXPECT_FALSE(ui->findShown(QStringLiteral("badgeCountChip")));
    EXPECT_FALSE(ui->findShown(QStringLiteral("badgeShare")));
    ASSERT_TRUE(waitUntil([] { return HapticFeedback::instance().count(HapticFeedback::Impact::Heavy) == 1; }));
    EXPECT_GE(clock.elapsed(), 3000);
    tap(QStringLiteral("badgeClose"));
    EXPECT_EQ(runTask(std::move(first)), BadgeDialogOutcome::Closed);

    for (const QString way : {QStringLiteral("escape"), QStringLiteral("back")}) {
        SCOPED_TRACE(way.toStdString());
        QCoro::Task<BadgeDialogOutcome> dialog = RewardDialogs::instance().showBadge({QStringLiteral("budget")});
        ASSERT_TRUE(shown(QStringLiteral("badgeClose")));
        if (way == u"escape") ui->pressKey(Qt::Key_Escape);
        // A plain window position, as the back button is not aimed at any one item.
        if (way == u"back") QTest::mouseClick(ui->window(), Qt::BackButton, Qt::NoModifier, QPoint(200, 400));
        EXPECT_EQ(runTask(std::move(dialog)), BadgeDialogOutcome::Closed);
    }
    EXPECT_EQ(router->stack().size(), 1) << "nothing else opened";
    // One pulse was heard before the first dialog closed, and the two closed at once add theirs
    // later: 1 + 2 = 3.
    EXPECT_TRUE(waitUntil([] { return HapticFeedback::instance().count(HapticFeedback::Impact::Heavy) == 3; }))
        << "dialogs closed early still pulse at their time";
}

// Each kind's lines: one translated or own line; an unknown kind none and no share.
TEST_F(RewardDialogsTest, EachKindShowsItsOneMessageLine) {
    // The expected text is only a beginning, so the rest of the line can change without breaking
    // the test.
    struct Case {
        QString badge;
        bool first;
        QString starts;
    };
    for (const Case& c : {Case{"perfect-week", true, "🎉 You’ve unlocked"}, Case{"debt", false, "🔥 You cleared debt again"},
                          Case{"recurring-savings", true, "🐷 You hit your recurring"},
                          Case{"spent-less", false, "📉 You spent less than the month before, again"}}) {
        BadgeDialogContent content{c.badge};
        content.isFirstTime = c.first;
        // A first award goes with a count of 1, and a repeat with some higher count, here 3.
        content.count = c.first ? 1 : 3;
        // The state is built on its own, without a window or presenter, as the messages depend on
        // the content alone.
        const BadgeRewardWidgetState state(content);
        ASSERT_EQ(state.messages().size(), 1) << c.badge.toStdString();
        EXPECT_TRUE(state.messages().first().startsWith(c.starts)) << state.messages().first().toStdString();
    }
    const BadgeRewardWidgetState unknown(BadgeDialogContent{QStringLiteral("golden-goose")});
    EXPECT_TRUE(unknown.messages().isEmpty());
    EXPECT_TRUE(unknown.badgeArt().isEmpty());
    EXPECT_FALSE(unknown.shareable());
}

// Share opens the card over the dialog with the award's values (no target date: none
// sent); the dialog hides while the card is up and is there again after it.
TEST_F(RewardDialogsTest, ShareOpensTheCardAndTheDialogComesBackAfterIt) {
    // The fields are filled by position. The nullopt between the two dates is the missing target
    // date, which the location below must leave out.
    QCoro::Task<BadgeDialogOutcome> dialog = RewardDialogs::instance().showBadge(
        {QStringLiteral("debt"), true, 1, QStringLiteral("Car loan"), 800.0, 800.0, QStringLiteral("€"),
         QDateTime(QDate(2025, 1, 2), QTime(8, 0)), std::nullopt, QDateTime(QDate(2025, 6, 1), QTime(8, 0))});
    ASSERT_TRUE(shown(QStringLiteral("badgeShare")));
    tap(QStringLiteral("badgeShare"));
    ASSERT_EQ(router->top()->routeName(), "ShareAchievementCard");
    const QString location = router->top()->location();
    EXPECT_TRUE(location.contains("type=debt")) << location.toStdString();
    // Matches only up to the space in "Car loan", so the check does not depend on how the space is
    // encoded.
    EXPECT_TRUE(location.contains("title=Car")) << location.toStdString();
    // Dates travel in the location as milliseconds since the epoch.
    EXPECT_TRUE(location.contains("completedAt=" + QString::number(QDateTime(QDate(2025, 6, 1), QTime(8, 0)).toMSecsSinceEpoch())));
    EXPECT_FALSE(location.contains("targetDate"));
    // Hidden is not closed: the task is still pending here and delivers its outcome only after the
    // card is popped.
    EXPECT_TRUE(waitUntil([&] { return !ui->findShown(QStringLiteral("badgeViewBadge")); })) << "hidden under the card";
    router->pop();
    ASSERT_TRUE(shown(QStringLiteral("badgeViewBadge"))) << "back over its page, still open";
    tap(QStringLiteral("badgeViewBadge"));
    EXPECT_EQ(runTask(std::move(dialog)), BadgeDialogOutcome::ShowMilestones);
}

// Five days logged this week (Monday to Friday, today): a coin on each of them, today's
// animated one included, the weekend's circles empty; the count above "day streak".
TEST_F(RewardDialogsTest, AFiveDayStreakMarksItsDaysInTheWeekRow) {
    QSet<QDate> logged;
    // Covers Monday 2 to Thursday 5 June. Today, the 6th, is left out, yet the streak is 5 and
    // today gets a coin.
    for (int day = 2; day <= 5; ++day) logged.insert(QDate(2025, 6, day));
    const QList<WeekStreakCheck> week = checkWeekStreak(logged, Clock::instance().now());
    QCoro::Task<void> dialog = RewardDialogs::instance().showStreak(5, week);
    ASSERT_TRUE(shown(QStringLiteral("streakCard")));
    StreakWidgetState* state = shownState<StreakWidgetState>();
    ASSERT_TRUE(state);
    QStringList marks;
    for (const QVariant& day : state->days()) {
        const QVariantMap d = day.toMap();
        // Today is tested first, so Friday gives "*" whether or not it is logged. The coin count
        // below is what proves that it carries a coin.
        marks << d.value("weekday").toString() + (d.value("today").toBool() ? "*" : d.value("logged").toBool() ? "+" : "-");
    }
    EXPECT_EQ(marks, QStringList({"Mon+", "Tue+", "Wed+", "Thu+", "Fri*", "Sat-", "Sun-"}));
    EXPECT_EQ(ui->findShown(QStringLiteral("streakCount"))->property("text").toString(), "5");
    // Four logged days plus today make 5 coins, and Saturday and Sunday make the 2 empty circles.
    EXPECT_EQ(countShown(QStringLiteral("streakCoin")), 5);
    EXPECT_EQ(countShown(QStringLiteral("streakEmptyDay")), 2);
    tap(QStringLiteral("streakCommit"));
    runTask(std::move(dialog));
}

// The island link: back one page when the island page is on the stack, else the island.
TEST_F(RewardDialogsTest, TheIslandLinkGoesBackToTheIslandOrOpensIt) {
    // No day is logged, as this test looks at the link and not at the row.
    const QList<WeekStreakCheck> week = checkWeekStreak(QSet<QDate>(), Clock::instance().now());
    for (const bool fromIsland : {false, true}) {
        SCOPED_TRACE(fromIsland ? "from the island" : "elsewhere");
        router->go(QStringLiteral("/"));
        if (fromIsland) router->pushNamed(QStringLiteral("DovraIsland"));
        router->pushNamed(QStringLiteral("Milestones"));
        QCoro::Task<void> dialog = RewardDialogs::instance().showStreak(1, week);
        ASSERT_TRUE(shown(QStringLiteral("streakIslandLink")));
        EXPECT_EQ(ui->findShown(QStringLiteral("streakCount"))->property("text").toString(), "1");
        tap(QStringLiteral("streakIslandLink"));
        runTask(std::move(dialog));
        EXPECT_EQ(router->top()->routeName(), "DovraIsland");
        // With the island in place the stack is root, island, milestones, and going back leaves 2.
        // Without it the stack is root, milestones, and the island on top makes 3.
        EXPECT_EQ(router->stack().size(), fromIsland ? 2 : 3) << (fromIsland ? "went back to it" : "opened over the page");
        router->go(QStringLiteral("/"));
    }
}

TEST_F(RewardDialogsTest, Screenshots) {
    // screenshotsOf takes a task without a result, so a small coroutine wraps the badge task and
    // drops its outcome. The task is passed as a parameter and not captured, so it lives in the
    // coroutine's own frame after the temporary lambda is gone.
    screenshotsOf(QStringLiteral("badge_first"), [] {
        return [](QCoro::Task<BadgeDialogOutcome> t) -> QCoro::Task<void> { co_await std::move(t); }(
            RewardDialogs::instance().showBadge({QStringLiteral("perfect-month")}));
    }, 6500);
    screenshotsOf(QStringLiteral("badge_repeat"), [] {
        BadgeDialogContent content{QStringLiteral("savings"), false, 5};
        return [](QCoro::Task<BadgeDialogOutcome> t) -> QCoro::Task<void> { co_await std::move(t); }(
            RewardDialogs::instance().showBadge(content));
    }, 4800);
    QSet<QDate> logged;
    for (int day = 2; day <= 5; ++day) logged.insert(QDate(2025, 6, day));
    const QList<WeekStreakCheck> week = checkWeekStreak(logged, Clock::instance().now());
    // The week is captured by value, so both openings get the same row.
    screenshotsOf(QStringLiteral("streak"), [week] { return RewardDialogs::instance().showStreak(5, week); }, 2600);
}

}  // namespace
