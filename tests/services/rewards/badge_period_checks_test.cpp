/*
 * Checks the calendar arithmetic behind badges and streaks: week and month keys, budget windows,
 * logged days, streak expiry and credit, and the periods of recurring goals. Small helpers build
 * rows from JSON, with creation moments stored in UTC and spending dates as plain local time. A
 * test that needs a present moment sets the clock with setNow first and hands its now() to the
 * rules; streakExpiryTime takes no such argument, so it depends on setNow alone. Each test runs
 * once per zone, so an expected value has to hold in both.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "kivo/custom_functions/local_day_start.h"
#include "services/rewards/badge_period_checks.h"
#include "services/rewards/milestone_award_rules.h"
#include "services/rewards/streak_rules.h"
#include "zoned_clock_fixture.h"

namespace {

QDateTime at(int y, int m, int d, int h = 12, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// Stored in UTC, so a rule must turn the moment back to local time before taking its date: Monday
// 24 March 00:10 in Berlin is written as Sunday 23:10Z.
InputRow createdAt(const QDateTime& moment, bool recurring = false) {
    return InputRow(QJsonObject{{"created_at", moment.toUTC().toString(Qt::ISODateWithMs)}, {"is_recurring", recurring}});
}

// One row stands for one link between a budget and a category, so a budget with two categories is
// two rows sharing an id.
BudgetCategoryLinksFlatViewRow budget(qint64 id, double limit, const char* recurrence, const QString& start, qint64 category) {
    return BudgetCategoryLinksFlatViewRow(QJsonObject{{"budget_id", id},
                                                      {"budget_amount", limit},
                                                      {"budget_recurrence", recurrence},
                                                      {"budget_start_date", start},
                                                      {"budget_title", "Food"},
                                                      {"category_id", category}});
}

InputViewRow spent(const QString& date, double amount, qint64 category) {
    return InputViewRow(QJsonObject{{"date", date}, {"amount", amount}, {"category_id", category}});
}

}  // namespace

// Calendar rules in two zones; March 2025 holds a daylight-saving change in both.
class BadgePeriodChecksTest : public ZonedClockTest {};

TEST_P(BadgePeriodChecksTest, PeriodKeysAndDayDifferences) {
    // An ISO week belongs to the year of its Thursday. Monday 29 December 2025 has its Thursday on
    // 1 January 2026, hence 2026-W01; Friday 1 January 2027 has it on 31 December 2026, hence
    // 2026-W53.
    EXPECT_EQ(isoWeekKey(at(2025, 12, 29)), "2026-W01");
    EXPECT_EQ(isoWeekKey(at(2027, 1, 1)), "2026-W53");
    EXPECT_EQ(isoWeekKey(at(2024, 12, 31)), "2025-W01");
    // Five past midnight on a Monday: in Berlin the UTC date is still Sunday, which would give
    // W09.
    EXPECT_EQ(isoWeekKey(at(2025, 3, 3, 0, 5)), "2025-W10");
    EXPECT_EQ(monthKey(at(2025, 3, 5)), "2025-03");
    // Dates are compared, not hours: 7 days and 23 hours still make 7. The swapped call below
    // shows that the result has no sign.
    EXPECT_EQ(dateDaysDifference(at(2025, 3, 1, 0), at(2025, 3, 8, 23)), 7);
    EXPECT_EQ(dateDaysDifference(at(2025, 3, 8, 23), at(2025, 3, 1, 0)), 7);
    // The start is the first day of the month two months back, here across the turn of the year.
    EXPECT_EQ(budgetBadgeInputStart(at(2026, 1, 20)), QDate(2025, 11, 1));
    EXPECT_EQ(budgetBadgeInputStart(at(2025, 3, 1)), QDate(2025, 1, 1));
}

TEST_P(BadgePeriodChecksTest, BudgetWindowsEndInTheJudgedMonth) {
    using W = QList<DayWindow>;
    // A window counts for the month its last day falls in. The weekly budget's next window, 26
    // February to 4 March, is therefore left out, and one starting on 20 April gives April
    // nothing, as it ends on 19 May. A start on the 31st shrinks to 28 February, yet the window
    // runs to 30 March, because the next start goes back to the 31st.
    const struct { const char* name; const char* recurrence; std::optional<QDateTime> start; int year, month; W windows; } cases[] = {
        {"weekly on Wednesdays", "weekly", at(2025, 1, 1, 0), 2025, 2,
         W{{QDate(2025, 1, 29), QDate(2025, 2, 4)}, {QDate(2025, 2, 5), QDate(2025, 2, 11)},
           {QDate(2025, 2, 12), QDate(2025, 2, 18)}, {QDate(2025, 2, 19), QDate(2025, 2, 25)}}},
        {"monthly from the 15th", "Monthly", at(2025, 3, 15, 0), 2025, 4, W{{QDate(2025, 3, 15), QDate(2025, 4, 14)}}},
        {"monthly from the 1st", "monthly", at(2025, 3, 1, 0), 2025, 4, W{{QDate(2025, 4, 1), QDate(2025, 4, 30)}}},
        {"monthly starting in the month", "monthly", at(2025, 4, 20, 0), 2025, 4, W{}},
        {"monthly from the 31st through February", "monthly", at(2025, 1, 31, 0), 2025, 3,
         W{{QDate(2025, 2, 28), QDate(2025, 3, 30)}}},
        {"daily from the 28th, across the clock change", "daily", at(2025, 3, 28, 0), 2025, 3,
         W{{QDate(2025, 3, 28), QDate(2025, 3, 28)}, {QDate(2025, 3, 29), QDate(2025, 3, 29)},
           {QDate(2025, 3, 30), QDate(2025, 3, 30)}, {QDate(2025, 3, 31), QDate(2025, 3, 31)}}},
        {"biweekly from 20 February", "biweekly", at(2025, 2, 20, 0), 2025, 3,
         W{{QDate(2025, 2, 20), QDate(2025, 3, 5)}, {QDate(2025, 3, 6), QDate(2025, 3, 19)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const W windows = budgetWindowsEndingInMonth(c.recurrence, c.start, c.year, c.month);
        // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(windows.size(), c.windows.size());
        for (qsizetype i = 0; i < windows.size(); ++i) {
            EXPECT_EQ(windows[i].first, c.windows[i].first) << i;
            EXPECT_EQ(windows[i].last, c.windows[i].last) << i;
        }
    }
}

TEST_P(BadgePeriodChecksTest, BudgetCheckAllowsACentOverTheLimit) {
    // On 3 May the month judged is April, so the window runs from 1 to 30 April.
    setNow(at(2025, 5, 3));
    // Both rows are budget 7, so the spending of categories 1 and 2 is added up before it meets
    // the limit. Judged apart, 60 and 40.02 would each stay below 100 and the second case would
    // pass.
    const QList<BudgetCategoryLinksFlatViewRow> food{budget(7, 100, "monthly", "2025-03-01T00:00:00", 1),
                                                     budget(7, 100, "monthly", "2025-03-01T00:00:00", 2)};
    const struct { const char* name; QList<InputViewRow> rows; bool passes; } cases[] = {
        {"100.01 in two categories", {spent("2025-04-02T10:00:00", 60, 1), spent("2025-04-30T23:30:00", 40.01, 2)}, true},
        {"100.02", {spent("2025-04-02T10:00:00", 60, 1), spent("2025-04-30T23:30:00", 40.02, 2)}, false},
        {"another category is ignored", {spent("2025-04-02T10:00:00", 500, 3)}, true},
        {"outside the window", {spent("2025-05-01T00:00:00", 500, 1), spent("2025-03-31T23:00:00", 500, 1)}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(budgetBadgeAwardCheck(food, c.rows, Clock::instance().now()), c.passes) << c.name;
    EXPECT_FALSE(budgetBadgeAwardCheck({}, {}, Clock::instance().now())) << "no budget";
    // A limit of zero earns nothing, even with nothing spent.
    EXPECT_FALSE(budgetBadgeAwardCheck({budget(8, 0, "monthly", "2025-03-01T00:00:00", 1)}, {}, Clock::instance().now()));
}

TEST_P(BadgePeriodChecksTest, LoggedDaysOfWeeksAndMonths) {
    setNow(at(2025, 3, 26, 9));  // a Wednesday
    const QList<InputRow> mondayOnly{createdAt(at(2025, 3, 24, 0, 10)), createdAt(at(2025, 3, 25, 8), true)};
    QList<bool> checks;
    for (const WeekStreakCheck& day : checkWeekStreak(mondayOnly, Clock::instance().now())) checks << day.check;
    // Monday comes first. Tuesday has just a recurring row and stays false; Wednesday is true
    // without a row because it is today, which is not yet over.
    EXPECT_EQ(checks, (QList<bool>{true, false, true, false, false, false, false})) << "recurring rows never count";

    // March 2025, each day once, across the clock change; the month's last day is today.
    QList<InputRow> march;
    // One minute past the local start of the day is the tightest case: in Berlin each of these
    // moments has the previous date in UTC.
    for (int day = 1; day <= 30; ++day) march << createdAt(localDayStart(QDate(2025, 3, day)).addSecs(60));
    setNow(at(2025, 3, 31, 8));
    EXPECT_TRUE(checkPerfectMonth(march, Clock::instance().now())) << "today never counts as missing";
    // Index 14 is 15 March, as the list starts with day 1; a single gap is enough to lose the
    // month.
    march.removeAt(14);
    EXPECT_FALSE(checkPerfectMonth(march, Clock::instance().now()));
}

TEST_P(BadgePeriodChecksTest, StreakExpiryAndCredit) {
    const QDateTime lastLog = at(2025, 3, 12, 23, 30);
    // The streak runs until the end of the day after the last log, here 14 March 00:00, and hours
    // are rounded up: 23.5 left gives 24, one minute gives 1, half an hour past gives 0 and a full
    // hour past gives -1.
    const struct { QDateTime now; int hours; } expiry[] = {
        {at(2025, 3, 13, 0, 30), 24}, {at(2025, 3, 13, 23, 59), 1}, {at(2025, 3, 14, 0, 30), 0}, {at(2025, 3, 14, 1, 0), -1}};
    for (const auto& c : expiry) {
        setNow(c.now);
        EXPECT_EQ(streakExpiryTime(lastLog), c.hours) << c.now.toString().toStdString();
    }
    setNow(at(2025, 1, 3, 1, 0));
    // Without a last log the hours are negative, yet nothing has lapsed and the count stays, so
    // the sign alone can't tell a lapsed streak.
    EXPECT_LT(streakExpiryTime(std::nullopt), 0);
    EXPECT_FALSE(hasLapsed(std::nullopt));
    EXPECT_EQ(effectiveStreak(5, std::nullopt), 5);

    const QDateTime day = at(2025, 3, 29, 23, 30);  // the night the clocks go forward in Europe
    // Credit goes by local date, not by elapsed time. Forty minutes after 23:30 is the next day
    // and lifts 4 to 5; 31 March 00:10 is less than 24 hours later in Berlin but skips a date, so
    // the count restarts at 1 while the highest stays 10. No credit means the profile has nothing
    // to change.
    const struct { const char* name; std::optional<qint64> count, highest; std::optional<QDateTime> last; QDateTime log;
                   std::optional<StreakCredit> credit; } credits[] = {
        {"first log", std::nullopt, 3, std::nullopt, day, StreakCredit{1, 3}},
        {"same day", 4, 10, day, at(2025, 3, 29, 23, 50), std::nullopt},
        {"earlier day", 4, 10, day, at(2025, 3, 28), std::nullopt},
        {"next day", 4, 4, day, at(2025, 3, 30, 0, 10), StreakCredit{5, 5}},
        {"next day, no count", std::nullopt, std::nullopt, day, at(2025, 3, 30, 9), StreakCredit{1, 1}},
        {"a day missed", 4, 10, day, at(2025, 3, 31, 0, 10), StreakCredit{1, 10}},
    };
    for (const auto& c : credits) EXPECT_EQ(creditForLog(c.count, c.highest, c.last, c.log), c.credit) << c.name;
}

TEST_P(BadgePeriodChecksTest, RecurringGoalKeysAndPeriods) {
    setNow(at(2025, 2, 26, 10));  // Wednesday of 2025-W09
    auto goal = [](const char* recurrence) {
        return SavingsWithTotalRow(QJsonObject{{"id", 42}, {"type", "recurring"}, {"recurrence", recurrence},
                                               {"achieve_amount", 50.0}, {"title", "Jar"}});
    };
    auto deposit = [](const QString& date, double amount) {
        return InputSavingsViewRow(QJsonObject{{"savings_id", 42}, {"date", date}, {"amount", amount}});
    };
    // The week starts on Monday 24 February, so 30 + 25 = 55 reaches the goal's 50, while Sunday's
    // 40 belongs to W08 and falls short there.
    const QList<MilestoneAward> weekly = recurringSavingsAwards(
        {goal("weekly")},
        {deposit("2025-02-24T09:00:00", 30), deposit("2025-02-26T09:00:00", 25), deposit("2025-02-23T20:00:00", 40)}, 1,
        Clock::instance().now());
    ASSERT_EQ(weekly.size(), 1) << "last week's 40 stays last week's";
    EXPECT_EQ(weekly[0].earnedFor, "recurring:42:2025-W09");
    EXPECT_EQ(weekly[0].legacyKey, "savings|savings:42:2025-W09");
    EXPECT_EQ(weekly[0].total, 55.0);

    // Month start 25, on 10 March: 25 January to 24 February and 25 February to 24 March.
    setNow(at(2025, 3, 10, 10));
    // The 50 of 24 February closes the earlier period and meets the goal; the 49 of the 25th opens
    // the next one and does not. The key names the month the period starts in, so 25 January to 24
    // February is 2025-01, and a period already over can still be awarded.
    const QList<MilestoneAward> monthly = recurringSavingsAwards(
        {goal("monthly")}, {deposit("2025-02-24T09:00:00", 50), deposit("2025-02-25T09:00:00", 49)}, 25,
        Clock::instance().now());
    ASSERT_EQ(monthly.size(), 1);
    EXPECT_EQ(monthly[0].earnedFor, "recurring:42:2025-01");
}

// Berlin is ahead of UTC and New York behind, so a date wrongly taken in UTC shows up just after
// midnight in one and late in the evening in the other. Their clocks change on 30 and 9 March.
INSTANTIATE_TEST_SUITE_P(Zones, BadgePeriodChecksTest, ::testing::Values("Europe/Berlin", "America/New_York"));
