/*
 * Checks the cells that make up a month's calendar grid, and the short signed amounts written with
 * K and M. The grid cases run once for each listed time zone and compare every cell with a date
 * counted from the expected first day. The amount cases are a plain table and need neither zone
 * nor clock.
 */
#include <gtest/gtest.h>

#include "component/period/calendar_grid/calendar_for_month.h"
#include "component/period/calendar_grid/number_abbreviation_calendar.h"
#include "zoned_clock_fixture.h"

// West and east of Greenwich, with and without daylight saving.
using CalendarForMonthTest = ZonedClockTest;
INSTANTIATE_TEST_SUITE_P(Zones, CalendarForMonthTest,
                         ::testing::Values("UTC", "America/New_York", "Asia/Bangkok", "Europe/Berlin"));

TEST_P(CalendarForMonthTest, LaysMonthsOutInWholeMondayFirstWeeks) {
    // previous and next count the filler cells on each side. 1 November 2025 is a Saturday, so 27
    // to 31 October fill five cells; the 30th is a Sunday, so none follow.
    struct Case {
        QDate month;
        QDate first, last;
        int previous, next;
    } cases[] = {
        {QDate(2021, 2, 14), QDate(2021, 2, 1), QDate(2021, 2, 28), 0, 0},
        {QDate(2025, 9, 30), QDate(2025, 9, 1), QDate(2025, 10, 5), 0, 5},
        {QDate(2025, 11, 1), QDate(2025, 10, 27), QDate(2025, 11, 30), 5, 0},
        {QDate(2026, 2, 1), QDate(2026, 1, 26), QDate(2026, 3, 1), 6, 1},
        {QDate(2025, 3, 31), QDate(2025, 2, 24), QDate(2025, 4, 6), 5, 6},   // spans the clocks' change in Berlin and New York
        {QDate(2024, 12, 5), QDate(2024, 11, 25), QDate(2025, 1, 5), 6, 5},
        {QDate(2025, 1, 5), QDate(2024, 12, 30), QDate(2025, 2, 2), 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        // The late hour and the varying day must not matter: the grid depends on the month alone.
        const QList<CalendarDayStruct> grid = getCalendarForMonth(QDateTime(c.month, QTime(17, 45), Qt::LocalTime));
        // daysTo leaves out the first day, hence the + 1. A wrong size ends the test here, before
        // first() is called on a list that might be empty.
        ASSERT_EQ(grid.size(), c.first.daysTo(c.last) + 1);
        int previous = 0, next = 0;
        for (int i = 0; i < grid.size(); ++i) {
            const CalendarDayStruct& cell = grid[i];
            // Each calendar day once, at its local midnight.
            EXPECT_EQ(cell.calendarDate(), QDateTime(c.first.addDays(i), QTime(0, 0), Qt::LocalTime));
            EXPECT_FALSE(cell.isPreviousMonth() && cell.isNextMonth());
            // With the check above, a cell outside the month carries exactly one flag and a cell
            // inside it none.
            EXPECT_EQ(cell.isPreviousMonth() || cell.isNextMonth(), cell.calendarDate()->date().month() != c.month.month());
            previous += cell.isPreviousMonth();
            next += cell.isNextMonth();
        }
        EXPECT_EQ(grid.first().calendarDate()->date().dayOfWeek(), Qt::Monday);
        EXPECT_EQ(previous, c.previous);
        EXPECT_EQ(next, c.next);
    }
}

TEST(NumberAbbreviationCalendarTest, WritesSignedShortAmounts) {
    // Sign and unit are chosen before rounding: -0.4 gives "-0", 999.5 stays without a unit and
    // becomes "+1,000", and 999950 becomes "+1000.0K". Halves round away from zero, but 1150 gives
    // 1.1 because 1.15 as a double lies just below the half, while 1.25 is exact.
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {0, "+0"},           {-0.0, "+0"},          {-0.4, "-0"},          {12.5, "+13"},         {-12.5, "-13"},
        {999.4, "+999"},     {999.5, "+1,000"},     {1000, "+1.0K"},       {1234, "+1.2K"},       {1250, "+1.3K"},
        {1150, "+1.1K"},     {999950, "+1000.0K"},  {1000000, "+1.0M"},    {-2500000, "-2.5M"},
        {2500000000.0, "+2500.0M"}, {0.5, "+1"},    {9.99, "+10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberAbbreviationCalendar(c.amount).toStdString(), c.text) << c.amount;
    }
}
