/*
 * Runs the milestones page against a real backend: each test writes profile, badge and entry rows
 * over HTTP, opens the page and compares its state object and visible items with those rows. The
 * fixture fixes the time zone, the connectivity and the calendar month before a page exists, since
 * the page reads them as it opens. Rows therefore have to be written before open(). Reads finish
 * asynchronously, so tests wait on a condition before they compare what a read brings.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_pages/analytics/milestones/milestones_widget_state.h"
#include "component/rewards/streak_calendar/streak_calendar_model.h"
#include "pinned_day_fixture.h"
#include "repositories/profile_repository.h"
#include "switchable_connectivity.h"

// The milestones page against dovra-backend on Wednesday 12 March 2025 at noon, in Los
// Angeles (UTC-7 then, so an entry late in the evening is stored under the next UTC
// day): the streak, the badge tiles and the streak calendar of the app state's month.
namespace {

const QString kPageUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/analytics/milestones/MilestonesWidget.qml");

class MilestonesPageTest : public PinnedDayPageTest {
protected:
    void SetUp() override {
        // The zone is in place before the base set-up and released last in TearDown, so both base
        // steps run under it, and so does every local time the tests build.
        zone.emplace("America/Los_Angeles");
        PinnedDayPageTest::SetUp();
        // A skip or fatal failure inside the base set-up returns only from that function, so it
        // has to be asked for here before the rest goes on.
        if (IsSkipped() || HasFatalFailure()) return;
        connection = std::make_unique<SwitchableConnectivity>(true);
        FFAppState::instance().setCalendarSelectedMonth(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
        profile({{"name", "Ann"}, {"streak_count", 0}});
    }
    void TearDown() override {
        PinnedDayPageTest::TearDown();
        connection.reset();
        ConnectivityService::install(nullptr);
        zone.reset();
    }

    // The insert comes first because a PATCH with an id filter changes only rows that exist.
    // Columns not named in the values keep what they had, so a test can add to the streak of 0
    // written by SetUp.
    void profile(const QJsonObject& values) {
        runTask(repos().profile().insertIfMissing(userId, {{"id", userId}, {"name", "Ann"}}));
        http->request("PATCH", "/rest/v1/profile?id=eq." + userId, QJsonDocument(values).toJson(), user().token);
    }
    // Changes the user's existing counter row and creates none.
    void counters(const QJsonObject& values) {
        http->request("PATCH", "/rest/v1/badge_reward?user_id=eq." + userId, QJsonDocument(values).toJson(), user().token);
    }
    // Stores one moment in two forms: "date" as local time without an offset, "created_at" in UTC.
    // 31 March 23:30 gives "2025-03-31T23:30:00" and "2025-04-01T06:30:00.000Z". The fixed keys
    // are inserted after the caller's, so extra can add columns such as is_recurring but not
    // replace these.
    void createdAt(const QDateTime& local, QJsonObject extra = {}) {
        extra.insert("item", "Lunch");
        extra.insert("amount", 10.0);
        extra.insert("type", "Expense");
        extra.insert("wallet_id", wallet);
        extra.insert("user_id", userId);
        extra.insert("date", local.toString(Qt::ISODate));
        extra.insert("created_at", local.toUTC().toString(Qt::ISODateWithMs));
        http->insert("input", extra, user());
    }
    // Waits for the content stage, so it suits only tests that start online. The wait's result is
    // not returned; a test that depends on the stage asserts it.
    MilestonesWidgetState* open() {
        auto* s = openPage<MilestonesWidgetState>(kPageUrl);
        if (s) waitUntil([&] { return s->stage() == MilestonesWidgetState::Stage::Content; });
        page->settle();
        return s;
    }
    // An unknown key gives an empty map, whose "earned" reads as false and whose "chip" is empty,
    // just like a locked tile. A key misspelt in a negative check would therefore go unnoticed.
    static QVariantMap tile(MilestonesWidgetState* s, const QString& key) {
        for (const QVariant& row : s->badgeRows())
            for (const QVariant& t : row.toList())
                if (t.toMap().value("key") == key) return t.toMap();
        return {};
    }
    // March 2025's grid starts on Monday 24 February.
    static QVariantMap cell(MilestonesWidgetState* s, const QDate& day) {
        const QDate first = QDate(day.year(), day.month(), 1);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday. 1 March 2025 is a Saturday, 6, so 1
        // - 6 goes back five days to 24 February, and 31 March is cell 35. The index belongs to
        // the grid of the day's own month.
        const QDate gridStart = first.addDays(1 - first.dayOfWeek());
        return s->streakCalendarModel()->cells().value(int(gridStart.daysTo(day))).toMap();
    }
    // The top of the page, or scrolled to its badges.
    void screenshots(const QString& name, bool badges = false) {
        screenshotsInTwoLanguages(QStringLiteral("milestones"), name, [&] {
            QQuickItem* scroller = page->find("milestonesScroller");
            const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
            // Content shorter than the view makes end negative; the lower bound keeps the page at
            // its top then.
            scroller->setProperty("contentY", badges ? std::max<qreal>(0, end) : 0);
        }, QStringLiteral("zh_Hans"));
    }

    std::optional<ScopedTimeZone> zone;
    std::unique_ptr<SwitchableConnectivity> connection;
};

TEST_F(MilestonesPageTest, NoCountersGiveFiveLockedTilesAndALapsedStreakShowsZeroWithTheStartCard) {
    http->request("DELETE", "/rest/v1/badge_reward?user_id=eq." + userId, {}, user().token);
    // The last log was on the 9th and today is the 12th, so two whole days passed without one. The
    // stored count of 12 then shows as 0, while the longest streak still shows its 12.
    profile({{"streak_count", 12}, {"highest_streak", 12},
             {"last_log_time", QDateTime(QDate(2025, 3, 9), QTime(18, 0)).toUTC().toString(Qt::ISODateWithMs)}});
    MilestonesWidgetState* s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), MilestonesWidgetState::Stage::Content);
    EXPECT_EQ(s->streakCount(), 0);
    EXPECT_TRUE(page->findShown("streakStartCard"));
    EXPECT_FALSE(page->findShown("streakHoursCard"));
    EXPECT_EQ(s->longestStreakText(), "12");
    for (const char* key : {"perfectWeek", "perfectMonth", "budget", "savings", "debt", "recurringSavings", "spentLess"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(tile(s, key).value("earned").toBool());
        EXPECT_EQ(tile(s, key).value("chip").toString(), "");
    }
    EXPECT_TRUE(tile(s, "longestStreak").value("earned").toBool()) << "always shown as earned";
    screenshots("lapsed");
    screenshots("locked", true);
}

TEST_F(MilestonesPageTest, EarnedBadgesShowTheirCountsAndALiveStreakItsHoursLeft) {
    // A null highest streak has to read as "0", not as an empty text.
    profile({{"streak_count", 3}, {"highest_streak", QJsonValue::Null},
             {"last_log_time", QDateTime(QDate(2025, 3, 12), QTime(8, 0)).toUTC().toString(Qt::ISODateWithMs)}});
    counters({{"perfect_week", 3}, {"budget_badge", 1}, {"savings_badge", 0}});
    // One award row per week: the two rows are what the "x2" chip below counts.
    for (const char* week : {"2025-W08", "2025-W09"})
        http->insert("badge_award", {{"user_id", userId}, {"badge", "recurring_savings"}, {"earned_for", week}}, user());
    MilestonesWidgetState* s = open();
    ASSERT_TRUE(s);
    // These counts come from a read of their own, so reaching the content stage is not enough to
    // compare them.
    ASSERT_TRUE(waitUntil([&] { return tile(s, "recurringSavings").value("earned").toBool(); }))
        << "the award counts arrive after the content";
    EXPECT_EQ(s->streakCount(), 3);
    // From noon on the 12th to midnight at the start of the 14th: 12 hours left today plus 24
    // tomorrow.
    EXPECT_EQ(s->hoursLeft(), 36) << "until the midnight after tomorrow";
    EXPECT_TRUE(page->findShown("streakHoursCard"));
    EXPECT_EQ(s->longestStreakText(), "0");
    EXPECT_EQ(tile(s, "perfectWeek").value("chip").toString(), "x3");
    EXPECT_TRUE(tile(s, "budget").value("earned").toBool());
    EXPECT_EQ(tile(s, "budget").value("chip").toString(), "") << "once earned: no chip";
    EXPECT_FALSE(tile(s, "savings").value("earned").toBool());
    EXPECT_EQ(tile(s, "recurringSavings").value("chip").toString(), "x2");
    EXPECT_FALSE(tile(s, "spentLess").value("earned").toBool());
    screenshots("live_streak");
    screenshots("earned", true);
}

TEST_F(MilestonesPageTest, TheCalendarCoinsLoggedDaysOfItsMonthAndMovesTheSharedMonth) {
    createdAt(QDateTime(QDate(2025, 3, 31), QTime(23, 30)));  // 06:30 UTC on 1 April
    createdAt(QDateTime(QDate(2025, 3, 3), QTime(12, 0)), {{"is_recurring", true}});
    createdAt(QDateTime(QDate(2025, 3, 17), QTime(9, 0)));
    createdAt(QDateTime(QDate(2025, 4, 1), QTime(9, 0)));
    MilestonesWidgetState* s = open();
    ASSERT_TRUE(s);
    StreakCalendarModel* calendar = s->streakCalendarModel();
    EXPECT_EQ(calendar->monthName(), "March");
    EXPECT_TRUE(cell(s, QDate(2025, 3, 31)).value("coin").toBool());
    EXPECT_TRUE(cell(s, QDate(2025, 3, 17)).value("coin").toBool());
    EXPECT_FALSE(cell(s, QDate(2025, 3, 3)).value("coin").toBool()) << "a recurring entry";
    EXPECT_FALSE(cell(s, QDate(2025, 4, 1)).value("coin").toBool()) << "a day of the next month";
    EXPECT_TRUE(cell(s, QDate(2025, 3, 12)).value("today").toBool());

    // The count is taken once the page has settled, and half a second of further drawing must
    // leave it unchanged. It serves again below to show that changing the month does read.
    const int reads = s->readsStarted();
    page->settle(500);
    EXPECT_EQ(s->readsStarted(), reads) << "a redraw reads nothing";

    page->click("streakNextMonth");
    // The month moves at once with the click, but its entries come from a read, hence the wait for
    // the coin.
    EXPECT_EQ(FFAppState::instance().calendarSelectedMonth().date().month(), 4) << "the spending calendar's month too";
    ASSERT_TRUE(waitUntil([&] { return cell(s, QDate(2025, 4, 1)).value("coin").toBool(); }));
    EXPECT_GT(s->readsStarted(), reads);
    EXPECT_FALSE(cell(s, QDate(2025, 3, 31)).value("coin").toBool()) << "now a day of the month before";
    screenshots("calendar_next_month");
    page->click("streakThisMonth");
    EXPECT_EQ(calendar->monthName(), "March");
}

TEST_F(MilestonesPageTest, OfflineTheOfflineMessageShowsAndBackOnlineTheContentReturns) {
    connection->set(false);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(false); }));
    // Opened directly and not through open(), which would wait for content that cannot come while
    // the network is off.
    MilestonesWidgetState* s = openPage<MilestonesWidgetState>(kPageUrl);
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitUntil([&] { return s->stage() == MilestonesWidgetState::Stage::Offline; }));
    EXPECT_TRUE(page->findShown("milestonesOffline"));
    connection->set(true);
    ASSERT_TRUE(waitUntil([&] { return s->stage() == MilestonesWidgetState::Stage::Content; }));
    EXPECT_TRUE(page->findShown("streakCalendar"));
}

}  // namespace
