/*
 * Checks the week, month, year and day-count helpers against fixed dates, with both the zone and
 * the current time set by the test. Expected values are built by at() as local times, so the same
 * figures must hold in UTC and in Berlin, where a day can last 23 or 25 hours. Helpers called
 * without a date read the clock, so setNow() has to run before them. The grouping test at the end
 * works on a plain list of rows and sets no clock.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/day_grouping.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"
#include "zoned_clock_fixture.h"

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

}  // namespace

// Every case runs in a zone without daylight saving and in one with it.
using PeriodFunctionsTest = ZonedClockTest;

INSTANTIATE_TEST_SUITE_P(Zones, PeriodFunctionsTest, ::testing::Values("UTC", "Europe/Berlin"));

TEST_P(PeriodFunctionsTest, WeeksRunFromMondayToSunday) {
    EXPECT_EQ(startOfWeek(at(2024, 1, 8, 15, 20)), at(2024, 1, 8));    // a Monday
    EXPECT_EQ(startOfWeek(at(2024, 1, 14, 9)), at(2024, 1, 8));        // a Sunday
    EXPECT_EQ(startOfWeek(at(2024, 4, 3, 12)), at(2024, 4, 1));        // the week after the clocks change
    EXPECT_EQ(endOfWeek(at(2024, 1, 14, 9)), at(2024, 1, 14, 23, 59, 59));
    // This week holds the 23-hour Sunday: 168 elapsed hours after Monday 25 March would be 01:00
    // on 1 April in Berlin, so the end must come from calendar days.
    EXPECT_EQ(endOfWeek(at(2024, 3, 27, 1)), at(2024, 3, 31, 23, 59, 59));
    // Six Mondays in rising order: the four before the current week, the current one, 8 January,
    // and the next.
    EXPECT_EQ(defaultWeekStartDates(at(2024, 1, 10, 18, 45)),
              (QList<QDateTime>{at(2023, 12, 11), at(2023, 12, 18), at(2023, 12, 25), at(2024, 1, 1), at(2024, 1, 8),
                                at(2024, 1, 15)}));
}

TEST_P(PeriodFunctionsTest, DayAndWeekStepsKeepTheWallClockTime) {
    // 31 March 2024 is 23 hours long in Berlin; a step of one day still lands on 10:00.
    EXPECT_EQ(nextWeek(at(2024, 3, 25, 10)), at(2024, 4, 1, 10));
    // Berlin's 27 October 2024 lasts 25 hours, so 168 elapsed hours back would give 01:00 instead
    // of midnight.
    EXPECT_EQ(previousWeek(at(2024, 11, 1, 0)), at(2024, 10, 25, 0));
    // Six days on: the last day of a seven-day span that includes the given one.
    EXPECT_EQ(selectedDayNext1Week(at(2024, 3, 25)), at(2024, 3, 31));
    EXPECT_EQ(selectedDateNextDay(at(2024, 3, 30, 10)), at(2024, 3, 31, 10));
    EXPECT_EQ(currentMinus24(at(2024, 10, 28, 0)), at(2024, 10, 27, 0));
    EXPECT_EQ(currentMinus48Hr(at(2024, 4, 1, 8)), at(2024, 3, 30, 8));

    setNow(at(2024, 3, 27, 12));
    EXPECT_EQ(nextWeek(), at(2024, 4, 3, 12));
    EXPECT_EQ(previousWeek(), at(2024, 3, 20, 12));
}

// selectedMonthStartDate() puts the start day in the month of the given date, even if that lies
// ahead of it, while currentMonthStartDate() goes back to the latest start that is not after
// today. For 10 March and start day 25 they give 25 March and 25 February.
TEST_P(PeriodFunctionsTest, MonthPeriodsStartOnTheMonthStartDay) {
    EXPECT_EQ(selectedMonthStartDate(25, at(2024, 3, 10, 14)), at(2024, 3, 25));
    EXPECT_EQ(selectedMonthStartDate(std::nullopt, at(2024, 3, 10, 14)), at(2024, 3, 1));

    struct Case {
        QDateTime today;
        std::optional<int> startDay;
        QDateTime periodStart;
    };
    // A start day past the month's end is clamped: with 31, the period holding 29 February 2024
    // starts that very day, while 10 February still belongs to the one from 31 January.
    const Case cases[] = {
        {at(2024, 3, 10, 9), 25, at(2024, 2, 25)},  {at(2024, 3, 25, 0), 25, at(2024, 3, 25)},
        {at(2024, 1, 10, 9), 25, at(2023, 12, 25)}, {at(2024, 1, 10, 9), std::nullopt, at(2024, 1, 1)},
        {at(2024, 2, 10, 9), 31, at(2024, 1, 31)},  {at(2024, 2, 29, 9), 31, at(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        setNow(c.today);
        EXPECT_EQ(currentMonthStartDate(c.startDay), c.periodStart) << c.today.toString(Qt::ISODate).toStdString();
    }
    setNow(at(2024, 3, 10, 9));
    EXPECT_EQ(selectedMonthStartDate(25), at(2024, 3, 25));
}

TEST_P(PeriodFunctionsTest, MonthEndsAndStepsStayInsideTheTargetMonth) {
    struct Case {
        QDateTime date;
        QDateTime expected;
    };
    // The end is one month on, clamped, less one day, at midnight: 31 January 2023 goes to 28
    // February and then to 27 February.
    const Case monthEnds[] = {
        {at(2024, 1, 25), at(2024, 2, 24)},     {at(2024, 2, 1), at(2024, 2, 29)},
        {at(2023, 2, 1), at(2023, 2, 28)},      {at(2024, 3, 1), at(2024, 3, 31)},
        {at(2024, 10, 1, 13), at(2024, 10, 31)}, {at(2023, 1, 31), at(2023, 2, 27)},
        {at(2024, 1, 31), at(2024, 2, 28)},     {at(2024, 12, 15), at(2025, 1, 14)},
    };
    for (const Case& c : monthEnds) {
        EXPECT_EQ(selectedMonthEnd(c.date), c.expected) << c.date.toString(Qt::ISODate).toStdString();
    }
    const Case previous[] = {
        {at(2024, 3, 31, 18), at(2024, 2, 29)}, {at(2023, 3, 31), at(2023, 2, 28)}, {at(2024, 1, 15), at(2023, 12, 15)}};
    for (const Case& c : previous) EXPECT_EQ(previousMonth(c.date), c.expected);
    const Case next[] = {
        {at(2023, 1, 31), at(2023, 2, 28)}, {at(2024, 12, 15, 7), at(2025, 1, 15)}, {at(2024, 3, 31), at(2024, 4, 30)}};
    for (const Case& c : next) EXPECT_EQ(nextMonth(c.date), c.expected);

    EXPECT_EQ(firstOfPreviousMonth(at(2024, 1, 20, 5)), at(2023, 12, 1));
    EXPECT_EQ(firstOfNextMonth(at(2024, 12, 31, 23)), at(2025, 1, 1));
    EXPECT_EQ(firstofSelectedMonth(at(2024, 3, 31, 23)), at(2024, 3, 1));
    EXPECT_EQ(startOfYear(at(2024, 7, 4, 12)), at(2024, 1, 1));
    EXPECT_EQ(selectedYearEnd(at(2024, 7, 4, 12)), at(2024, 12, 31));

    setNow(at(2024, 3, 31, 12));
    EXPECT_EQ(selectedMonthEnd(), at(2024, 4, 29));  // the next period starts on the clamped 30 April
    EXPECT_EQ(firstofCurrentMonth(), at(2024, 3, 1));
    EXPECT_EQ(previousMonthSameDate(), at(2024, 2, 29));
}

// Differences are taken on the wall clock and cut towards zero, so 23 hours ahead or behind both
// count as 0. An absent date gives 0 too.
TEST_P(PeriodFunctionsTest, DaysUntilCountWholeCalendarDays) {
    setNow(at(2024, 3, 30, 12));
    EXPECT_EQ(dateMinusCurrent(std::nullopt), 0);
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 31, 11)), 0);  // not yet a day ahead
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 31, 12)), 1);  // one day, however long it was
    EXPECT_EQ(dateMinusCurrent(at(2024, 4, 1, 0)), 1);    // 36 hours
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 29, 0)), -1);  // 36 hours ago
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 29, 13)), 0);
    EXPECT_EQ(dateMinusCurrent(at(2024, 4, 9, 12)), 10);
}

// An empty list and a negative index both answer true, while an index past the end of a filled
// list answers false. In between, the full date is compared, year included.
TEST(DayGrouping, HeadersGoBeforeTheFirstRowOfEachDay) {
    const QList<QDateTime> rows = {at(2024, 1, 10, 9), at(2024, 1, 10, 18), at(2024, 1, 11, 0), at(2025, 1, 11, 0)};
    EXPECT_TRUE(uniqueDate({}, 0));
    EXPECT_TRUE(uniqueDate(rows, -1));
    EXPECT_FALSE(uniqueDate(rows, 1));  // same day, different hours
    EXPECT_TRUE(uniqueDate(rows, 2));
    EXPECT_TRUE(uniqueDate(rows, 3));   // same day and month, another year
    EXPECT_FALSE(uniqueDate(rows, 4));
}
