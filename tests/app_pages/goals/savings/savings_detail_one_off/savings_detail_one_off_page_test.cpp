/*
 * Opens the detail page of a one-off goal on seeded deposits and checks its figures, history,
 * stored completion, reward dialogs and outgoing routes. The helper lays out the router stack and
 * hands the page its own route entry, then waits until loading has ended in whatever stage. The
 * completed flag and seen_at are written after the page shows, so tests poll the backend for them.
 * Reward dialogs are replaced globally per test, either by a recorder that answers them or by the
 * shown ones, and a scope guard takes them out again. Expected dates rest on a fixed clock at noon
 * on March 12, 2025.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QUrlQuery>

#include "answering_reward_dialogs.h"
#include "app_pages/goals/savings/savings_detail_one_off/savings_detail_one_off_widget_state.h"
#include "app_pages/social/share_achievement_card/share_achievement_card_widget_state.h"
#include "component/rewards/badge_reward/badge_reward_widget_state.h"
#include "component/rewards/shown_reward_dialogs.h"
#include "kivo/nav/route_page_entry.h"
#include "savings_fixture.h"
#include "services/rewards/milestone_celebration.h"

// The one-off goal's detail page against dovra-backend: its figures and history by
// day, the completed flag it keeps in line with the deposits, a goal that is gone, a
// failed read with its retry, and the pages it opens.
namespace {

const QString kDetailUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/savings_detail_one_off/SavingsDetailOneOffWidget.qml");
using Stage = SavingsDetailOneOffWidgetState::Stage;

class SavingsDetailOneOffTest : public SavingsPageTest {
protected:
    // Returns once the page has left the loading stage, which may be with content or with a
    // failure, so a test has to check the stage it needs.
    SavingsDetailOneOffWidgetState* open(const QJsonObject& goal) {
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("SavingsDetailOneOff"));
        // The page is given the route entry on top of the stack. It must be pushed first, or the
        // entry passed would belong to another page.
        auto* s = openPage<SavingsDetailOneOffWidgetState>(
            kDetailUrl, {{"savings", rowMap(goal)}, {"routePage", QVariant::fromValue(router->top())}});
        if (s) waitUntil([&] { return s->stage() != Stage::Loading; });
        page->settle();
        return s;
    }
    // A goal reached, old enough for a badge (one made and reached at once earns none).
    QJsonObject reachedGoal() {
        // The clock's March 12 less 40 days makes January 31 the creation date, which the share
        // card later shows as the start. The single deposit of 500 meets the target of 500
        // exactly.
        const QJsonObject goal =
            newGoal("Phone", "one-off", 500, {}, "2025-06-30T00:00:00", Clock::instance().now().addDays(-40));
        deposit(goal.value("id").toInteger(), 500, "2025-03-10T09:00:00", true);
        return goal;
    }
    // Read anew on each call, so changes the page has written are seen; the map a test passes to
    // open stays as it was when the goal was made.
    QJsonObject storedGoal(const QJsonObject& goal) {
        return backendRows("savings?id=eq." + idText(goal)).first().toObject();
    }
    // Takes the query from the top route's location and decodes it fully, so values compare as
    // plain text.
    QString topQuery(const QString& name) {
        return QUrlQuery(QUrl(router->top()->location())).queryItemValue(name, QUrl::FullyDecoded);
    }
    // One entry per history row; a row that continues the day above it has an empty heading.
    static QStringList headings(SavingsDetailOneOffWidgetState* s) {
        QStringList list;
        for (const QVariant& row : s->rows()) list << row.toMap().value("dayHeading").toString();
        return list;
    }
};

TEST_F(SavingsDetailOneOffTest, AReachedGoalIsMarkedCompletedAndShowsItsDaysOfDeposits) {
    const QJsonObject goal = newGoal("Phone", "one-off", 500);
    const qint64 id = goal.value("id").toInteger();
    deposit(id, 200, "2025-03-10T09:00:00", true);
    deposit(id, 300, "2025-03-11T18:00:00");
    // A deposit of 0 adds nothing to the total but is still an entry: 200 + 300 + 0 reaches 500
    // with "3 entries". It also gives March 11 a second row, whose heading must be blank.
    deposit(id, 0, "2025-03-11T08:00:00");
    SavingsDetailOneOffWidgetState* s = open(goal);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), Stage::Content);
    const QVariantMap f = s->figures();
    EXPECT_EQ(f.value("percentText"), "100%");
    EXPECT_EQ(f.value("remainingText"), "$0");
    EXPECT_TRUE(f.value("achieved").toBool());
    EXPECT_EQ(s->countText(), "3 entries");
    EXPECT_EQ(headings(s), (QStringList{"Tue, Mar 11, 2025", "", "Mon, Mar 10, 2025"})) << "newest day first";
    // The flag is written after the figures are shown, so the stored row is polled and not read
    // once.
    ASSERT_TRUE(waitUntil([&] { return storedGoal(goal).value("completed").toBool(); }));
    EXPECT_TRUE(storedGoal(goal).value("completed_at").toString().startsWith("2025-03-12T12:00"));
    EXPECT_EQ(s->shownCompletion(), Clock::instance().now());
    EXPECT_TRUE(page->findShown("achievedBanner"));
    screenshotsInTwoLanguages("detail_one_off_reached", [] {});

    // Opened again, the stored completion time stays.
    s = open(storedGoal(goal));
    ASSERT_TRUE(s);
    // The clock moves on eight days before the last opening. Had the page stamped the goal again,
    // the date would read March 20 and not March 12.
    Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 3, 20), QTime(12, 0))));
    s = open(storedGoal(goal));
    ASSERT_TRUE(waitUntil([&] { return s->shownCompletion().has_value(); }));
    EXPECT_EQ(s->shownCompletion()->date(), QDate(2025, 3, 12));
}

// A goal reached on its own page is celebrated there, even with an award of another
// goal still queued; that one stays queued for a page of its own.
TEST_F(SavingsDetailOneOffTest, AGoalReachedOnItsPageShowsItsOwnAward) {
    // Declared before the scope guard, so the guard runs first at the end and the recorder is gone
    // before the list it writes to.
    QList<BadgeDialogContent> shown;
    RewardDialogs::install(std::make_unique<AnsweringRewardDialogs>(&shown));
    const auto restoreDialogs = qScopeGuard([] { RewardDialogs::install(nullptr); });
    const QString elsewhere = "badge=eq.debt&earned_for=eq.debt:424242";
    // An award of a debt goal that is not seen yet, keyed by kind and id in earned_for. It waits
    // in the same queue as the award this page is about to earn.
    http->insert("badge_award", {{"badge", "debt"}, {"earned_for", "debt:424242"}, {"user_id", userId},
                                 {"earned_at", "2025-03-01T09:00:00Z"}},
                 user());
    const QJsonObject goal = reachedGoal();
    ASSERT_TRUE(open(goal));
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 5000));
    // The extra wait gives a wrongly shown second dialog time to arrive; without it a count of 1
    // would only mean that the first had come.
    page->settle(300);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().badgeType, "savings");
    // A time in seen_at marks an award as shown, and null keeps it in the queue. The page must set
    // it for its own goal alone.
    EXPECT_TRUE(backendRows("badge_award?earned_for=eq.savings:" + idText(goal)).first().toObject().value("seen_at").isString());
    EXPECT_TRUE(backendRows("badge_award?" + elsewhere).first().toObject().value("seen_at").isNull()) << "still queued";
}

// An award earned while another page was on top waits in the queue, which keeps its
// badge and key alone. Shown later on the goal's page, the badge's share card has the
// goal's figures: the card the page's own share opens, not one of defaults.
TEST_F(SavingsDetailOneOffTest, AQueuedAwardsShareCardShowsTheGoal) {
    // The dialogs are really shown in this test, not answered by a recorder, because the badge's
    // own share button has to be clicked.
    RewardDialogs::install(std::make_unique<ShownRewardDialogs>());
    const auto restoreDialogs = qScopeGuard([] {
        RewardDialogs::install(nullptr);
        BadgeRewardWidgetState::dropPendingTimelines();
    });
    // The dialogs get a QML scene of their own, so their buttons are looked up and clicked here
    // and not in the page.
    QmlTestHelper dialogs;
    ASSERT_TRUE(dialogs.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << dialogs.errors().toStdString();
    const QJsonObject goal = reachedGoal();
    const QString key = "badge_award?badge=eq.savings&earned_for=eq.savings:" + idText(goal);
    // The award is inserted before the page opens, so the page finds it in the queue. It holds a
    // badge and a key but no title or amounts, and the share card has to get those from the goal.
    http->insert("badge_award", {{"badge", "savings"}, {"earned_for", "savings:" + idText(goal)}, {"user_id", userId},
                                 {"earned_at", "2025-03-01T09:00:00Z"}},
                 user());
    SavingsDetailOneOffWidgetState* s = open(goal);
    ASSERT_TRUE(s);
    QQuickItem* share = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (share = dialogs.findShown(QStringLiteral("badgeShare"))) != nullptr; }, 5000));
    dialogs.click(share);
    dialogs.settle();
    ASSERT_EQ(router->top()->routeName(), "ShareAchievementCard");
    // Kept to be compared with the location that the page's own share button produces.
    const QString fromBadge = router->top()->location();

    QmlTestHelper card;
    // The card page is loaded separately with the properties of the route just pushed, so what it
    // shows comes from that route alone.
    ASSERT_TRUE(card.load(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/social/share_achievement_card/ShareAchievementCardWidget.qml"),
                          router->top()->pageProperties()))
        << card.errors().toStdString();
    card.settle(100);
    QQuickItem* cardPage = card.findShown(QStringLiteral("shareAchievementCardPage"));
    ASSERT_TRUE(cardPage);
    const auto* shown = cardPage->property("pageState").value<ShareAchievementCardWidgetState*>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->goalTitle(), "Phone");
    EXPECT_EQ(shown->bigFigure(), "$500");
    EXPECT_EQ(shown->ofTarget(), "of $500");
    EXPECT_TRUE(shown->completed());
    // Forty days before March 12, the creation date set by reachedGoal.
    EXPECT_EQ(shown->startedDate(), "Jan 31, 2025");
    EXPECT_EQ(shown->rightFactDate(), "Mar 12, 2025") << "completed today, when the page found it reached";

    router->pop();
    // Sharing from the page must give exactly the same location as sharing from the badge,
    // parameters included.
    s->shareAchievement();
    EXPECT_EQ(router->top()->location(), fromBadge) << "the page's own card";
    router->pop();
    // The badge dialog is still up after the share card is popped. It is closed like a user would,
    // and the award must then be stored as seen.
    QQuickItem* close = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (close = dialogs.findShown(QStringLiteral("badgeClose"))) != nullptr; }));
    dialogs.click(close);
    EXPECT_TRUE(waitUntil([&] { return backendRows(key).first().toObject().value("seen_at").isString(); }));
}

// The page beneath was still draining (its queue read slow) when the goal was reached:
// that drain leaves the award queued on a covered page, and this page still shows it.
TEST_F(SavingsDetailOneOffTest, AGoalReachedWhileThePageBeneathDrainsIsShownOnItsPage) {
    QList<BadgeDialogContent> shown;
    RewardDialogs::install(std::make_unique<AnsweringRewardDialogs>(&shown));
    const auto restoreDialogs = qScopeGuard([] { RewardDialogs::install(nullptr); });
    const QJsonObject goal = reachedGoal();
    // Delays only the first read of the queue, by 1.5 seconds, which keeps the drain below busy
    // while the detail page opens and looks for its award.
    injectFault({{"path", "/rest/v1/badge_award"}, {"method", "GET"}, {"status", 0}, {"delay_ms", 1500}, {"times", 1}});
    router->pushNamed(QStringLiteral("Savings"));
    // Started but not awaited, and bound to the Savings entry that is on top at this moment. The
    // routes pushed by open then cover that entry while the drain is still reading.
    QCoro::Task<void> beneath = MilestoneCelebration::drain({router->top()});
    ASSERT_TRUE(open(goal));
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 8000));
    // The drain is run to its end before counting, so an award it showed a second time would be
    // included, and it does not outlive the test's local objects.
    runTask(std::move(beneath));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().badgeType, "savings");
    EXPECT_TRUE(backendRows("badge_award?earned_for=eq.savings:" + idText(goal)).first().toObject().value("seen_at").isString());
}

TEST_F(SavingsDetailOneOffTest, AGoalBelowItsTargetIsReopenedAndATargetOfZeroIsLeftAlone) {
    const QJsonObject goal = newGoal("Car", "one-off", 1000);
    const qint64 id = goal.value("id").toInteger();
    // Sets a completion that the deposits do not support, so the page has something to undo.
    http->patch("/rest/v1/savings?id=eq." + idText(goal), {{"completed", true}, {"completed_at", "2025-01-01T00:00:00"}},
                client->currentSession()->accessToken);
    deposit(id, 300, "2025-03-01T09:00:00");
    deposit(id, 400, "2025-03-02T09:00:00");
    deposit(id, -100, "2025-03-03T09:00:00");
    SavingsDetailOneOffWidgetState* s = open(storedGoal(goal));
    ASSERT_TRUE(s);
    // 300 + 400 - 100 leaves 600 of 1000, hence 60% and $400 to go.
    EXPECT_EQ(s->figures().value("percentText"), "60%");
    EXPECT_EQ(s->figures().value("remainingText"), "$400");
    // The withdrawal of March 3 is the latest entry, and the newest comes first.
    EXPECT_TRUE(s->rows().first().toMap().value("negative").toBool()) << "the withdrawal";
    // Reopening has to clear the completion time together with the flag.
    ASSERT_TRUE(waitUntil([&] { return !storedGoal(goal).value("completed").toBool(); }));
    EXPECT_TRUE(storedGoal(goal).value("completed_at").isNull());
    screenshotsInTwoLanguages("detail_one_off_in_progress", [] {});

    // With a target of 0 the saved 0 already equals the target, so a plain comparison would call
    // the goal reached. The page must show 0% and leave the flag alone.
    const QJsonObject free = newGoal("Someday", "one-off", 0);
    s = open(free);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->countText(), "0 entries");
    EXPECT_EQ(s->figures().value("percentText"), "0%");
    EXPECT_TRUE(page->findShown("historyEmpty"));
    // That nothing is written cannot be polled for, so a mistaken write is given time to land
    // before the flag is read.
    page->settle(300);
    EXPECT_FALSE(storedGoal(free).value("completed").toBool()) << "no target above 0: nothing written";
    screenshotsInTwoLanguages("detail_one_off_empty", [] {});
}

TEST_F(SavingsDetailOneOffTest, AGoalThatIsGoneIsToldAndThePageLeaves) {
    const QJsonObject goal = newGoal("Gone", "one-off", 100);
    http->remove("/rest/v1/savings?id=eq." + idText(goal), client->currentSession()->accessToken);
    // Two ways to have no goal: a route that still carries the deleted goal's values, and one with
    // an empty map. Both must end alike.
    for (const QJsonObject& route : {goal, QJsonObject()}) {
        SCOPED_TRACE(route.isEmpty() ? "no parameter" : "deleted");
        open(route);
        expectGoneGoalToldAndLeft();
    }
}

TEST_F(SavingsDetailOneOffTest, AFailedReadOffersARetry) {
    const QJsonObject goal = newGoal("Phone", "one-off", 500);
    deposit(goal.value("id").toInteger(), 50, "2025-03-10T09:00:00");
    // Only the read of the deposits fails, and only once, so the page has its goal but no history,
    // and the reload that follows succeeds.
    injectFault({{"path", "/rest/v1/input_savings_view"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    SavingsDetailOneOffWidgetState* s = open(goal);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stage(), Stage::Failed);
    EXPECT_TRUE(page->findShown("detailRetry"));
    runTask(s->reload());
    EXPECT_EQ(s->stage(), Stage::Content);
    // A single entry is counted in the singular, unlike the "3 entries" and "0 entries" above.
    EXPECT_EQ(s->countText(), "1 entry");
}

TEST_F(SavingsDetailOneOffTest, ItsButtonsOpenTheRecordPagesAndTheShareCard) {
    const QJsonObject goal = newGoal("Phone", "one-off", 500);
    deposit(goal.value("id").toInteger(), 50, "2025-03-10T09:00:00");
    SavingsDetailOneOffWidgetState* s = open(goal);
    ASSERT_TRUE(s);
    page->settle(300);  // the wallets are read
    s->addRecord();
    EXPECT_EQ(router->top()->routeName(), "AddSavingsRecord");
    EXPECT_FALSE(topQuery("availableWallet").isEmpty()) << "the user's wallets";
    router->pop();
    // Coming back starts a new read, and openRecord takes a row index, so the rows must be there
    // again before the first one is opened.
    ASSERT_TRUE(waitUntil([&] { return s->stage() == Stage::Content; })) << "read again on the way back";
    s->openRecord(0);
    EXPECT_EQ(router->top()->routeName(), "EditSavingsRecord");
    // The edit page gets its record through the route, so an empty parameter would leave it with
    // nothing to edit.
    EXPECT_FALSE(topQuery("savingsTransaction").isEmpty());
    router->pop();
    s->shareAchievement();
    EXPECT_EQ(router->top()->routeName(), "ShareAchievementCard");
    EXPECT_EQ(topQuery("type"), "savings");
}

}  // namespace
