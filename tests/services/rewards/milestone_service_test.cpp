/*
 * Runs the award sweep, the store of unseen awards, the celebration dialogs and the streak credit
 * against a backend, with time moved by hand. A test seeds rows over HTTP as the signed-in user,
 * sweeps, and then reads the award table and counters back to compare them with what the service
 * returned. Celebration tests also build a page and record the dialogs in place of showing them.
 * The service keeps its last sweep time between calls, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "answering_reward_dialogs.h"
#include "kivo/nav/app_router.h"
#include "kivo/util/clock.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "log_capture.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/rewards/milestone_celebration.h"
#include "services/rewards/milestone_service.h"
#include "services/rewards/reward_dialogs.h"
#include "services/rewards/streak_reward_service.h"
#include "startup/route_table.h"
#include "sync_backend_fixture.h"

namespace {

QString utc(const QDateTime& moment) { return moment.toUTC().toString(Qt::ISODateWithMs); }

}  // namespace

// The sweep, the award store and the celebration queue on a real dovra-backend, the
// clock pinned to Tuesday 3 June 2025 (the budget rules run until the 8th).
class MilestoneServiceTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the lines
        // below would go on without the backend.
        if (IsSkipped()) return;
        setLocalFirst(QString());  // the rules read what the backend holds
        // A sweep time left by an earlier test would let the throttle swallow this test's first
        // sweep.
        MilestoneService::resetForTesting();
        // The installed unique_ptr owns the clock; this pointer is borrowed for moving the time
        // and must not be used once TearDown has replaced the clock.
        fixedClock = new FixedClock(QDateTime(QDate(2025, 6, 3), QTime(10, 0)));
        Clock::install(std::unique_ptr<Clock>(fixedClock));
        runTask(RepositoryRegistry::instance().profile().insertIfMissing(userId, {{"id", userId}, {"name", "Ann"}, {"month_start", 1}}));
        // Carries the session's token, so that seeded rows are written as the same user the
        // service reads for.
        me = TestUser{userId, client->currentSession()->accessToken, {}};
    }
    void TearDown() override {
        // The key must let go of the router before it is destroyed. Tests without a page never
        // made one.
        if (router) appNavigatorKey().detach();
        router.reset();
        // The recording dialogs hold a pointer to `shown`, so they go before the fixture does.
        RewardDialogs::install(nullptr);
        Clock::install(nullptr);
        MilestoneService::resetForTesting();
        SyncBackendTest::TearDown();
    }
    QJsonObject insert(const QString& relation, QJsonObject row) {
        // The row is taken by value, so adding the owner leaves the caller's object as it was.
        row.insert("user_id", userId);
        return http->insert(relation, row, me);
    }
    // A one-off goal reached in time, a cleared debt, every day of last week logged and
    // a food budget kept through May.
    void seedEarnings() {
        const QDateTime now = fixedClock->now();
        // Created 40 days ago, as a goal must be more than 14 days old to earn its badge.
        goal = insert("savings", {{"title", "Bike"}, {"type", "one-off"}, {"achieve_amount", 100.0},
                                  {"achieve_date", "2025-06-30T00:00:00"}, {"created_at", utc(now.addDays(-40))}})
                   .value("id").toInteger();
        // The single deposit equals the target, which is just enough.
        insert("input", {{"item", "Bike"}, {"amount", 100.0}, {"savings_id", goal}, {"type", "Savings"},
                         {"date", "2025-06-01T09:00:00"}});
        debt = insert("debt", {{"title", "Loan"}, {"achieve_amount", 50.0}, {"achieve_date", "2025-06-30T00:00:00"},
                               {"created_at", utc(now.addDays(-40))}})
                   .value("id").toInteger();
        insert("input", {{"item", "Loan"}, {"amount", 50.0}, {"debt_id", debt}, {"type", "Debt"}, {"date", "2025-06-02T09:00:00"}});
        const qint64 wallet = insert("wallet", {{"name", "Main"}}).value("id").toInteger();
        const qint64 food = insert("category", {{"title", "Food"}, {"type", "Expense"}, {"wallet_id", wallet}}).value("id").toInteger();
        // Days 26 to 32 counted from 1 May are Monday 26 May to Sunday 1 June, the whole of week
        // 22. Six of the seven lunches fall in May, so the budget sees 60 of its 500.
        for (int day = 26; day <= 32; ++day) {
            const QDate d = QDate(2025, 5, 1).addDays(day - 1);
            // Both times are set because the rules differ: the week check goes by when a row was
            // created, the budget check by its date.
            insert("input", {{"item", "Lunch"}, {"amount", 10.0}, {"category_id", food}, {"wallet_id", wallet},
                             {"type", "Expense"}, {"date", d.toString(Qt::ISODate) + "T12:00:00"},
                             {"created_at", utc(QDateTime(d, QTime(12, 0)))}});
        }
        // Monthly from 1 April gives a window of 1 to 31 May, the last one to end before the
        // present.
        const qint64 budget = insert("budget", {{"title", "Food"}, {"amount", 500.0}, {"recurrence", "monthly"},
                                                {"start_date", "2025-04-01T00:00:00"}, {"created_at", utc(now.addDays(-60))}})
                                  .value("id").toInteger();
        // The budget check sees a category's spending only through these links; they carry no
        // user_id, so they bypass the helper above.
        http->insert("budget_wallet_links", {{"budget_id", budget}, {"wallet_id", wallet}}, me);
        http->insert("budget_category_links", {{"budget_id", budget}, {"category_id", food}}, me);
    }
    // Ordered by id, so the keys come in the order they were stored, and in the form of
    // MilestoneAward::key() for direct comparison.
    QStringList storedKeys() {
        QStringList keys;
        for (const QJsonValue& row : backendRows("badge_award?order=id"))
            keys << row["badge"].toString() + "|" + row["earned_for"].toString();
        return keys;
    }
    QJsonObject counters() { return backendRows("badge_reward").first().toObject(); }
    // The app's first page, celebrating: every dialog answered at once into `shown`.
    CelebrationPage celebratingPage() {
        // Signing in comes before the router is made, and pending events are run before its top
        // page is taken, so that the page handed out is the one the signed-in user ends on.
        notifier.update(SignInState::user(userId));
        router = createRouter(notifier);
        appNavigatorKey().attach(router.get());
        AppPresenter::install(nullptr);
        RewardDialogs::install(std::make_unique<AnsweringRewardDialogs>(&shown));
        QCoreApplication::processEvents();
        return CelebrationPage{router->top()};
    }

    FixedClock* fixedClock = nullptr;
    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    QList<BadgeDialogContent> shown;
    TestUser me;
    // Set by seedEarnings, and 0 in tests that don't call it.
    qint64 goal = 0, debt = 0;
};

TEST_F(MilestoneServiceTest, SweepStoresEachAwardOnceAndRecountsThrottledUnlessForced) {
    seedEarnings();
    // The default of -1 tells a missing counter from one that is really 0.
    EXPECT_EQ(counters()["perfect_week"].toInt(-1), 0) << "the backend made the counters with the profile";

    const QList<MilestoneAward> first = runTask(MilestoneService::sweep());
    // The order matters: goals, debts, weeks, then budgets, both as returned and as stored.
    const QStringList expected{"savings|savings:" + QString::number(goal), "debt|debt:" + QString::number(debt),
                               "perfect_week|2025-W22", "budget|2025-05"};
    QStringList returned;
    for (const MilestoneAward& a : first) returned << a.key();
    EXPECT_EQ(returned, expected);
    EXPECT_EQ(storedKeys(), expected);
    const QJsonObject counts = counters();
    for (const char* column : {"savings_badge", "debt_badge", "perfect_week", "budget_badge"}) EXPECT_EQ(counts[column].toInt(), 1) << column;
    for (const char* column : {"perfect_month", "recurring_savings_badge"}) EXPECT_EQ(counts[column].toInt(), 0) << column;

    // Forced, because no time has passed since the first sweep and the throttle alone would give
    // an empty list.
    EXPECT_TRUE(runTask(MilestoneService::sweep(true)).isEmpty()) << "a second sweep stores nothing";
    EXPECT_EQ(storedKeys().size(), 4);

    // Unforced 599 s after the last sweep nothing is read; at 600 s it runs again.
    const QString week = "perfect_week";
    // Removing a stored award gives the next real sweep something to find; otherwise a throttled
    // sweep and one that ran would both return nothing.
    ASSERT_LT(http->remove("/rest/v1/badge_award?badge=eq." + week, me.token).status, 300);
    const std::optional<QDateTime> last = MilestoneService::lastSweepAt();
    fixedClock->advanceMs(599'000);
    EXPECT_TRUE(runTask(MilestoneService::sweep()).isEmpty());
    // A throttled call must not move the time, or frequent calls would push the next sweep off
    // without end.
    EXPECT_EQ(MilestoneService::lastSweepAt(), last);
    fixedClock->advanceMs(1'000);
    const QList<MilestoneAward> again = runTask(MilestoneService::sweep());
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].key(), "perfect_week|2025-W22");
    EXPECT_EQ(MilestoneService::generation(), 0) << "a sweep never changes the generation";
}

TEST_F(MilestoneServiceTest, CelebrationShowsTwoDialogsThenMarksAllSeenAndWaitsWhenCovered) {
    int minute = 0;
    for (const char* badge : {"perfect_week", "savings", "debt"}) {
        // The minute fills a single digit, so this pattern holds for ten awards at most; each one
        // is earned a minute after the one before.
        insert("badge_award", {{"badge", badge}, {"earned_for", QString(badge) + ":1"},
                               {"earned_at", QStringLiteral("2025-06-01T10:0%1:00Z").arg(minute++)}});
    }
    const CelebrationPage page = celebratingPage();
    ASSERT_TRUE(page.mounted());

    // Covered by a dialog: nothing shown, nothing marked.
    {
        LogCapture log;
        DialogRequest::Content notice;
        notice.title = QStringLiteral("Hello");
        // Started but not awaited: the task ends only when the dialog is answered, and the drain
        // below has to run while it is open.
        QCoro::Task<bool> covering = AppPresenter::instance().openDialog(notice);
        runTask(MilestoneCelebration::drain(page));
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(log.contains("[Milestones] 3 award(s) pending, none displayable yet — leaving queued"));
        EXPECT_EQ(runTask(MilestoneService::unseenAwards()).size(), 3);
        // Answering and then finishing the task closes the dialog, so that the next drain finds
        // the page uncovered.
        AppPresenter::instance().currentDialog()->answer(true);
        runTask(std::move(covering));
    }
    runTask(MilestoneCelebration::drain(page));
    ASSERT_EQ(shown.size(), 2) << "at most two dialogs a drain";
    // The dialog's type is written with a hyphen, the stored badge with an underscore.
    EXPECT_EQ(shown[0].badgeType, "perfect-week");
    EXPECT_TRUE(shown[0].isFirstTime);
    EXPECT_TRUE(runTask(MilestoneService::unseenAwards()).isEmpty()) << "the third is marked seen unshown";
}

// The queue keeps each award's badge and key alone; read again, a goal's and a debt's
// award has what a fresh one has. Unreadable, the dialogs still come, bare.
TEST_F(MilestoneServiceTest, QueuedAwardsGetTheirRecordsDetailsAgainOrComeBare) {
    seedEarnings();
    ASSERT_EQ(runTask(MilestoneService::sweep()).size(), 4);
    insert("badge_award", {{"badge", "debt"}, {"earned_for", "debt:424242"}});  // a debt deleted since
    const QList<MilestoneAward> queued = runTask(MilestoneService::unseenAwards());
    ASSERT_EQ(queued.size(), 5);
    // Looked up by key, so the test does not depend on the order; the size check shows that no
    // award was dropped.
    QMap<QString, MilestoneAward> detailed;
    for (const MilestoneAward& a : runTask(MilestoneService::withDetails(queued))) detailed.insert(a.key(), a);
    ASSERT_EQ(detailed.size(), 5);
    const MilestoneAward bike = detailed.value("savings|savings:" + QString::number(goal));
    EXPECT_EQ(bike.title, "Bike");
    EXPECT_EQ(bike.total, 100.0);
    EXPECT_EQ(bike.target, 100.0);
    EXPECT_EQ(bike.createdAt, fixedClock->now().addDays(-40));
    EXPECT_EQ(bike.targetDate, QDateTime(QDate(2025, 6, 30), QTime(0, 0)));
    const MilestoneAward loan = detailed.value("debt|debt:" + QString::number(debt));
    EXPECT_EQ(loan.title, "Loan");
    EXPECT_EQ(loan.total, 50.0);
    EXPECT_EQ(loan.target, 50.0);
    // The deleted debt has no row to take a title from, and a week or a budget month names no goal
    // or debt; all three still come back.
    for (const char* bare : {"debt|debt:424242", "perfect_week|2025-W22", "budget|2025-05"})
        EXPECT_FALSE(detailed.value(bare).title.has_value()) << bare;

    // Leaves three in the queue, the goal's and the two debts', so the dialogs below can only be
    // theirs.
    runTask(MilestoneService::markSeen({{MilestoneBadge::perfectWeek, "2025-W22"}, {MilestoneBadge::budget, "2025-05"}}));
    const CelebrationPage page = celebratingPage();
    // Set after the page is ready and right before the drain, since it fails a single request and
    // an earlier read of the same view would use it up.
    injectFault({{"path", "/rest/v1/savings_with_total"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    LogCapture log;
    runTask(MilestoneCelebration::drain(page));
    ASSERT_EQ(shown.size(), 2) << "the goal's and a debt's";
    // The debt's dialog is bare too, though just the savings read was made to fail.
    for (const BadgeDialogContent& dialog : shown) EXPECT_FALSE(dialog.title.has_value()) << dialog.badgeType.toStdString();
    EXPECT_TRUE(log.contains("[Milestones] award details unavailable: "));
    EXPECT_TRUE(runTask(MilestoneService::unseenAwards()).isEmpty()) << "shown, the queue moves on";
}

TEST_F(MilestoneServiceTest, ALogDayCreditsTheStreakOnceAndSignedOutNothingIsSent) {
    // Yesterday evening starts the streak at 1, this morning makes it 2, and the log a minute
    // later falls on a day already credited.
    runTask(StreakRewardService::recordLogDay(QDateTime(QDate(2025, 6, 2), QTime(21, 0))));
    runTask(StreakRewardService::recordLogDay(fixedClock->now()));
    runTask(StreakRewardService::recordLogDay(fixedClock->now().addSecs(60)));
    const QJsonObject profile = backendRows("profile?id=eq." + userId).first().toObject();
    EXPECT_EQ(profile["streak_count"].toInt(), 2) << "yesterday, then today once";
    EXPECT_EQ(profile["highest_streak"].toInt(), 2);

    // Clears the last sweep time, so that the final check can tell whether the signed-out sweep
    // set one.
    MilestoneService::resetForTesting();
    runTask(client->signOut());
    // Forced, so an empty result can't be put down to the throttle.
    EXPECT_TRUE(runTask(MilestoneService::sweep(true)).isEmpty());
    runTask(MilestoneService::markSeen({{MilestoneBadge::savings, "savings:1"}}));
    EXPECT_FALSE(MilestoneService::lastSweepAt()) << "signed out, the sweep does not start";
}
