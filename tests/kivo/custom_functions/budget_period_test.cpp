/*
 * Checks which budget period holds a given moment, how a period steps forward or back, and how
 * month cycles anchored on one day of the month join. The end of a BudgetPeriod is compared as the
 * midnight that begins its last day, not as its last instant. Local times are built inside the
 * test bodies, so they are read in the zone under test. Running in Berlin too shows up day steps
 * taken as fixed blocks of 24 hours.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/budget_period.h"
#include "zoned_clock_fixture.h"

namespace {

// A wall time in whatever zone is current, so one call names different instants in UTC and in
// Berlin.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Both ends are midnights, so a period of one day has equal start and end.
BudgetPeriod days(QDate first, QDate last) {
    return {QDateTime(first, QTime(0, 0), Qt::LocalTime), QDateTime(last, QTime(0, 0), Qt::LocalTime)};
}

struct PeriodCase {
    const char* name;
    const char* recurrence;
    // Absent when the budget has no start of its own: the last two cases then expect calendar
    // months, and weeks that begin on Monday.
    std::optional<QDateTime> storedStart;
    QDateTime now;
    BudgetPeriod expected;
};

}  // namespace

// Every case runs in a zone without daylight saving and in one with it.
using BudgetPeriodTest = ZonedClockTest;
INSTANTIATE_TEST_SUITE_P(Zones, BudgetPeriodTest, ::testing::Values("UTC", "Europe/Berlin"));

TEST_P(BudgetPeriodTest, CurrentPeriodHoldsToday) {
    // Periods are counted from the stored start. Weekly from 5 March, asked on 17 March: 12 days
    // on, one whole week has passed, so the period starts on 12 March and ends six days later, on
    // the 18th. A start still ahead gives the first period; daily keeps its 09:00 there, while
    // biweekly drops it to midnight. A monthly anchor of 31 counts as 28 in February 2025, so 15
    // February still belongs to the period begun on 31 January.
    const PeriodCase cases[] = {
        {"daily is today", "daily", at(2025, 1, 1), at(2025, 3, 20, 15), days({2025, 3, 20}, {2025, 3, 20})},
        {"daily not started", "daily", at(2025, 4, 2, 9), at(2025, 3, 20, 15),
         {at(2025, 4, 2, 9), at(2025, 4, 2, 9)}},
        {"weekly from a Wednesday on a Monday", "weekly", at(2025, 3, 5), at(2025, 3, 17, 8),
         days({2025, 3, 12}, {2025, 3, 18})},
        // The clocks go back on 26 October: the start is still midnight.
        {"weekly across the clock change", "weekly", at(2025, 10, 4), at(2025, 10, 28, 12),
         days({2025, 10, 25}, {2025, 10, 31})},
        {"biweekly second period", "biweekly", at(2025, 3, 1), at(2025, 3, 20, 23),
         days({2025, 3, 15}, {2025, 3, 28})},
        {"biweekly across the spring change", "biweekly", at(2025, 3, 16), at(2025, 3, 31, 0, 30),
         days({2025, 3, 30}, {2025, 4, 12})},
        {"biweekly not started", "biweekly", at(2025, 4, 2, 9), at(2025, 3, 20), days({2025, 4, 2}, {2025, 4, 15})},
        {"monthly calendar months", "monthly", at(2025, 1, 1), at(2025, 3, 20), days({2025, 3, 1}, {2025, 3, 31})},
        {"monthly before the anchor", "monthly", at(2025, 1, 15), at(2025, 3, 10), days({2025, 2, 15}, {2025, 3, 14})},
        {"monthly on the anchor", "monthly", at(2025, 1, 15), at(2025, 3, 15), days({2025, 3, 15}, {2025, 4, 14})},
        {"monthly 31st mid February", "monthly", at(2025, 1, 31), at(2025, 2, 15),
         days({2025, 1, 31}, {2025, 2, 27})},
        // The anchor clamped to February's length: the period holds today.
        {"monthly 31st on 28 February", "monthly", at(2025, 1, 31), at(2025, 2, 28, 12),
         days({2025, 2, 28}, {2025, 3, 30})},
        {"monthly 31st on 30 March", "monthly", at(2025, 1, 31), at(2025, 3, 30), days({2025, 2, 28}, {2025, 3, 30})},
        {"monthly December to January", "monthly", at(2024, 6, 20), at(2025, 1, 5),
         days({2024, 12, 20}, {2025, 1, 19})},
        {"capitals read lower-cased", "Weekly", at(2025, 3, 5), at(2025, 3, 17), days({2025, 3, 12}, {2025, 3, 18})},
        {"unknown is monthly", "yearly", at(2025, 1, 15), at(2025, 3, 10), days({2025, 2, 15}, {2025, 3, 14})},
        {"no stored start", "", std::nullopt, at(2025, 3, 10), days({2025, 3, 1}, {2025, 3, 31})},
        {"no start weekly is Monday", "weekly", std::nullopt, at(2025, 3, 20), days({2025, 3, 17}, {2025, 3, 23})},
    };
    for (const auto& c : cases) {
        const BudgetPeriod got = currentBudgetPeriod(QString::fromLatin1(c.recurrence), c.storedStart, c.now);
        EXPECT_EQ(got.start, c.expected.start) << c.name;
        EXPECT_EQ(got.end, c.expected.end) << c.name;
    }
}

TEST_P(BudgetPeriodTest, StepsMoveWholePeriods) {
    // Monthly steps keep the stored anchor: through February and on to the 31st again.
    const auto anchor = std::optional(at(2025, 1, 31));
    BudgetPeriod period = days({2025, 1, 31}, {2025, 2, 27});
    // Each result feeds the next step, so an anchor lost in February would show as a start on 28
    // March instead of the 31st.
    period = stepBudgetPeriod("monthly", anchor, period, 1);
    EXPECT_EQ(period, days({2025, 2, 28}, {2025, 3, 30}));
    period = stepBudgetPeriod("monthly", anchor, period, 1);
    EXPECT_EQ(period, days({2025, 3, 31}, {2025, 4, 29}));
    // Three months back from 31 March passes February and still lands on 31 December. The end is
    // 30 January, the day before the next anchor day.
    EXPECT_EQ(stepBudgetPeriod("monthly", anchor, period, -3), days({2024, 12, 31}, {2025, 1, 30}));

    EXPECT_EQ(stepBudgetPeriod("daily", std::nullopt, days({2025, 10, 26}, {2025, 10, 26}), -1),
              days({2025, 10, 25}, {2025, 10, 25}));
    // Both ends move by calendar days. In Berlin the clocks change between 24 and 31 October, so
    // taking 168 hours off the end would give 01:00 on the 24th and not midnight. The biweekly
    // step below crosses the March change in the same way.
    EXPECT_EQ(stepBudgetPeriod("weekly", std::nullopt, days({2025, 10, 25}, {2025, 10, 31}), -1),
              days({2025, 10, 18}, {2025, 10, 24}));
    EXPECT_EQ(stepBudgetPeriod("biweekly", std::nullopt, days({2025, 3, 15}, {2025, 3, 28}), 1),
              days({2025, 3, 29}, {2025, 4, 11}));
}

// The day is not clamped to the shorter month here, unlike in the anchored cycles: 31 January
// leads to 30 February, which carries over to 2 March. The time of day is kept.
TEST_P(BudgetPeriodTest, NextMonthMinusOneRunsOverIntoTheFollowingMonth) {
    EXPECT_EQ(nextMonthMinus1(at(2025, 1, 15, 10, 30)), at(2025, 2, 14, 10, 30));
    EXPECT_EQ(nextMonthMinus1(at(2025, 12, 1)), at(2025, 12, 31));
    EXPECT_EQ(nextMonthMinus1(at(2025, 1, 31)), at(2025, 3, 2));
    EXPECT_EQ(nextMonthMinus1(at(2025, 3, 1)), at(2025, 3, 31));  // 30 March lasts 23 hours in Berlin
}

// Monthly cycles anchored on a day some months lack join without gap or overlap, across
// the year's end too.
TEST_P(BudgetPeriodTest, AnchoredMonthCyclesJoin) {
    struct Case {
        int year, month, anchorDay;
        BudgetPeriod expected;
    };
    // The start is the anchor day or the month's last day, whichever comes first, and the end is
    // the day before the next month's start found the same way. For anchor 31 in March 2025,
    // April's start is the 30th, so the cycle ends on 29 April. The first three rows follow on
    // from each other: one ends on 27 February and the next starts on the 28th.
    const Case cases[] = {
        {2025, 1, 31, days({2025, 1, 31}, {2025, 2, 27})},
        {2025, 2, 31, days({2025, 2, 28}, {2025, 3, 30})},
        {2025, 3, 31, days({2025, 3, 31}, {2025, 4, 29})},
        {2024, 2, 30, days({2024, 2, 29}, {2024, 3, 29})},
        {2025, 12, 15, days({2025, 12, 15}, {2026, 1, 14})},
        {2025, 10, 1, days({2025, 10, 1}, {2025, 10, 31})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " day " << c.anchorDay);
        EXPECT_EQ(anchoredMonthCycleStartingInMonth(c.year, c.month, c.anchorDay), c.expected);
    }
}
