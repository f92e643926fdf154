/*
 * Checks the calendar arithmetic on local time: where days, weeks, months and years start and end,
 * how steps move between them and how days are counted. The first suite runs in ordinary zones,
 * the later ones in zones where a midnight or a whole day is missing. Those take their expected
 * values from dayWithoutMidnightIn and test results with isADayStart. Helpers called without a
 * date read the clock, so setNow has to come before them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/day_grouping.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "component/period/period_selection/selected_period.h"
#include "kivo/util/clock.h"
#include "zoned_clock_fixture.h"

namespace {

// The same numbers name a different instant in each zone, so this is called inside the tests, once
// their zone is in force.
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
    EXPECT_EQ(endOfWeek(at(2024, 3, 27, 1)), at(2024, 3, 31, 23, 59, 59));
    // Six Mondays: the four before the current week, its own (8 January) and the next one.
    EXPECT_EQ(defaultWeekStartDates(at(2024, 1, 10, 18, 45)),
              (QList<QDateTime>{at(2023, 12, 11), at(2023, 12, 18), at(2023, 12, 25), at(2024, 1, 1), at(2024, 1, 8),
                                at(2024, 1, 15)}));
}

TEST_P(PeriodFunctionsTest, DayAndWeekStepsKeepTheWallClockTime) {
    // 31 March 2024 is 23 hours long in Berlin; a step of one day still lands on 10:00.
    EXPECT_EQ(nextWeek(at(2024, 3, 25, 10)), at(2024, 4, 1, 10));
    // Berlin's 27 October 2024 has 25 hours, so going back 168 hours from here would give 01:00 on
    // 25 October instead of midnight.
    EXPECT_EQ(previousWeek(at(2024, 11, 1, 0)), at(2024, 10, 25, 0));
    // This step is six days, not seven: from a Monday it reaches the Sunday of the same week.
    EXPECT_EQ(selectedDayNext1Week(at(2024, 3, 25)), at(2024, 3, 31));
    EXPECT_EQ(selectedDateNextDay(at(2024, 3, 30, 10)), at(2024, 3, 31, 10));
    EXPECT_EQ(currentMinus24(at(2024, 10, 28, 0)), at(2024, 10, 27, 0));
    EXPECT_EQ(currentMinus48Hr(at(2024, 4, 1, 8)), at(2024, 3, 30, 8));

    setNow(at(2024, 3, 27, 12));
    EXPECT_EQ(nextWeek(), at(2024, 4, 3, 12));
    EXPECT_EQ(previousWeek(), at(2024, 3, 20, 12));
}

TEST_P(PeriodFunctionsTest, MonthPeriodsStartOnTheMonthStartDay) {
    // The result stays in the month of the given date even when the start day is still ahead: 10
    // March gives 25 March. currentMonthStartDate below goes back to 25 February for the same day.
    EXPECT_EQ(selectedMonthStartDate(25, at(2024, 3, 10, 14)), at(2024, 3, 25));
    EXPECT_EQ(selectedMonthStartDate(std::nullopt, at(2024, 3, 10, 14)), at(2024, 3, 1));

    struct Case {
        QDateTime today;
        std::optional<int> startDay;
        QDateTime periodStart;
    };
    // The start day is clamped to the month's length before it is compared with today. With 31,
    // February 2024 starts its period on the 29th, so 29 February begins a new one while 10
    // February still belongs to the one of 31 January.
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
    // The end is one month on, clamped, less one day: 31 January 2023 goes to 28 February and then
    // to the 27th. It is the midnight that opens the last day, not its last second as with
    // endOfWeek, and a time such as 13:00 is dropped.
    const Case monthEnds[] = {
        {at(2024, 1, 25), at(2024, 2, 24)},     {at(2024, 2, 1), at(2024, 2, 29)},
        {at(2023, 2, 1), at(2023, 2, 28)},      {at(2024, 3, 1), at(2024, 3, 31)},
        {at(2024, 10, 1, 13), at(2024, 10, 31)}, {at(2023, 1, 31), at(2023, 2, 27)},
        {at(2024, 1, 31), at(2024, 2, 28)},     {at(2024, 12, 15), at(2025, 1, 14)},
    };
    for (const Case& c : monthEnds) {
        EXPECT_EQ(selectedMonthEnd(c.date), c.expected) << c.date.toString(Qt::ISODate).toStdString();
    }
    // Both month steps drop the time and clamp the day, so 31 March at 18:00 becomes 29 February
    // at midnight.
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

TEST_P(PeriodFunctionsTest, DaysUntilCountWholeCalendarDays) {
    setNow(at(2024, 3, 30, 12));
    // No date counts as no days left.
    EXPECT_EQ(dateMinusCurrent(std::nullopt), 0);
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 31, 11)), 0);  // not yet a day ahead
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 31, 12)), 1);  // one day, however long it was
    EXPECT_EQ(dateMinusCurrent(at(2024, 4, 1, 0)), 1);    // 36 hours
    // Parts of a day are cut off toward zero on both sides: 36 hours ago is -1, not -2, and 23
    // hours ago is 0.
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 29, 0)), -1);  // 36 hours ago
    EXPECT_EQ(dateMinusCurrent(at(2024, 3, 29, 13)), 0);
    EXPECT_EQ(dateMinusCurrent(at(2024, 4, 9, 12)), 10);
}

TEST(DayGrouping, HeadersGoBeforeTheFirstRowOfEachDay) {
    const QList<QDateTime> rows = {at(2024, 1, 10, 9), at(2024, 1, 10, 18), at(2024, 1, 11, 0), at(2025, 1, 11, 0)};
    // An empty list and an index before the first row count as a new day, but index 4, one past
    // the last of four rows, does not.
    EXPECT_TRUE(uniqueDate({}, 0));
    EXPECT_TRUE(uniqueDate(rows, -1));
    EXPECT_FALSE(uniqueDate(rows, 1));  // same day, different hours
    EXPECT_TRUE(uniqueDate(rows, 2));
    EXPECT_TRUE(uniqueDate(rows, 3));   // same day and month, another year
    EXPECT_FALSE(uniqueDate(rows, 4));
}

// Zones whose clocks once jumped over a midnight (Brazil's and Cuba's summer time began
// at 00:00) or over a whole day (Samoa and Kiribati moved across the date line).
namespace {

// Describes two kinds of gap. Either the day exists but begins at 01:00, and standIn equals day,
// or the whole day is missing and standIn is a neighbour.
struct DayWithoutMidnight {
    QDate day;
    QDate standIn;  // the day whose first moment stands in: the day itself unless skipped
    // Belongs to standIn, not to day: where the day is missing, its neighbour begins at an
    // ordinary 00:00.
    QTime firstMoment;

    bool skipped() const { return standIn != day; }
    // Where a step of calendar days from `from` lands: a skipped day is passed over.
    QDate stepped(QDate from, int days) const {
        const QDate target = from.addDays(days);
        // The side depends on the direction. In Apia one day back from 31 December 2011 is the
        // 29th; using standIn here would give the 31st again, a step that does not move.
        return target == day && skipped() ? target.addDays(days > 0 ? 1 : -1) : target;
    }
};

// A zone not named here gets the Kiritimati values of the last line, so a zone added to the suite
// needs its own line.
DayWithoutMidnight dayWithoutMidnightIn(const std::string& zone) {
    if (zone == "America/Sao_Paulo") return {QDate(2018, 11, 4), QDate(2018, 11, 4), QTime(1, 0)};
    if (zone == "America/Havana") return {QDate(2024, 3, 10), QDate(2024, 3, 10), QTime(1, 0)};
    if (zone == "Pacific/Apia") return {QDate(2011, 12, 30), QDate(2011, 12, 31), QTime(0, 0)};
    // A month's last day is stood in for by the day before, inside its month and year.
    return {QDate(1994, 12, 31), QDate(1994, 12, 30), QTime(0, 0)};  // Pacific/Kiritimati
}

// A valid local moment whose instant one millisecond earlier lies on an earlier day.
bool isADayStart(const QDateTime& moment) {
    // Looking one millisecond back needs no knowledge of the hour: 01:00 on 4 November 2018 in São
    // Paulo passes because the moment before it is 23:59:59.999 on the 3rd. A comparison with
    // 00:00 would reject it.
    return moment.isValid() && moment.timeSpec() == Qt::LocalTime && moment.addMSecs(-1).date() < moment.date();
}

}  // namespace

using DaysWithoutMidnightTest = ZonedClockTest;

// Test names may not contain a slash, so the part after it is used. Each zone here must have one,
// since strchr would otherwise return null.
INSTANTIATE_TEST_SUITE_P(Zones, DaysWithoutMidnightTest,
                         ::testing::Values("America/Sao_Paulo", "America/Havana", "Pacific/Apia", "Pacific/Kiritimati"),
                         [](const auto& info) { return std::string(std::strchr(info.param, '/') + 1); });

TEST_P(DaysWithoutMidnightTest, TheDayStartsAtItsFirstMoment) {
    const DayWithoutMidnight special = dayWithoutMidnightIn(GetParam());
    // A midnight inside the gap makes an invalid QDateTime. Without the gap the checks below would
    // pass without proving anything, so the test stops here.
    ASSERT_FALSE(QDateTime(special.day, QTime(0, 0), Qt::LocalTime).isValid()) << "the zone data lacks the jump";
    const QDateTime expected(special.standIn, special.firstMoment, Qt::LocalTime);
    const QString text = special.day.toString(Qt::ISODate);

    EXPECT_EQ(localDayStart(special.day), expected);
    EXPECT_EQ(stringToDate(text), expected);
    EXPECT_EQ(supaParseDateTime(text), expected);
    // Only the month of this moment matters: the start day passed on the next line picks the day.
    const QDateTime inTheMonth = localDayStart(QDate(special.day.year(), special.day.month(), 1)).addSecs(12 * 3600);
    EXPECT_EQ(selectedMonthStartDate(special.day.day(), inTheMonth), expected);
    // With today one day past the special day, the period that holds today is the one that began
    // there. For Kiritimati today is 1 January 1995, so the search also goes back over the year's
    // end.
    setNow(localDayStart(special.day.addDays(1)).addSecs(12 * 3600));
    EXPECT_EQ(currentMonthStartDate(special.day.day()), expected);
    EXPECT_FALSE(dateTimeFormat(QStringLiteral("yMMMM"), localDayStart(special.day), QStringLiteral("en")).isEmpty())
        << "the period's label";
    // The last second of the day, or of its stand-in, is followed by the next day.
    EXPECT_TRUE(isADayStart(localDayLastSecond(special.day).addSecs(1)));
}

// Every helper that makes a day start, on every day around the one without a midnight.
TEST_P(DaysWithoutMidnightTest, EveryHelperGivesTheFirstMomentOfADay) {
    const DayWithoutMidnight special = dayWithoutMidnightIn(GetParam());
    // 35 days is more than a month, so steps of a week or a month reach the gap from both sides.
    // QDate knows no zones, so the loop also visits the skipped day itself.
    for (QDate day = special.day.addDays(-35); day <= special.day.addDays(35); day = day.addDays(1)) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QDateTime start = localDayStart(day);
        // Twelve hours after the first moment, which is 13:00 on a day that begins at 01:00. It
        // gives the helpers a time of day to strip.
        const QDateTime noon = start.addSecs(12 * 3600);
        // endOfWeek returns a last second, so one second is added to reach the next day's start;
        // the other helpers return starts themselves.
        const QDateTime starts[] = {
            start, startOfWeek(noon), endOfWeek(noon).addSecs(1), selectedMonthStartDate(day.day(), noon),
            selectedMonthEnd(start), previousMonth(noon), nextMonth(noon), firstofSelectedMonth(noon),
            firstOfPreviousMonth(noon), firstOfNextMonth(noon), startOfYear(noon), selectedYearEnd(noon),
        };
        for (const QDateTime& moment : starts) EXPECT_TRUE(isADayStart(moment)) << moment.toString().toStdString();
        for (const QDateTime& week : defaultWeekStartDates(noon)) EXPECT_TRUE(isADayStart(week));

        for (const int days : {-7, -2, -1, 1, 2, 6, 7}) {
            const QDateTime reached = addCalendarDays(start, days);
            EXPECT_TRUE(isADayStart(reached)) << days;
            EXPECT_EQ(reached.date(), special.stepped(start.date(), days)) << days;
            const QDateTime sameTime = addCalendarDays(noon, days);
            EXPECT_TRUE(sameTime.isValid());
            EXPECT_EQ(sameTime.date(), special.stepped(start.date(), days)) << days;
        }
        // All three dates are set to the same start, so the loop only has to change kind.
        PeriodSelection period;
        period.week = start;
        period.month = start;
        period.year = start;
        for (const int kind : {2, 3, 4}) {
            period.kind = kind;
            EXPECT_TRUE(isADayStart(selectedPeriodRange(period).end.value())) << kind;
        }
    }
}

// Browsing days, weeks, months or years never stays put on a day the zone skipped.
TEST_P(DaysWithoutMidnightTest, PeriodStepsAlwaysMove) {
    const DayWithoutMidnight special = dayWithoutMidnightIn(GetParam());
    for (QDate day = special.day.addDays(-35); day <= special.day.addDays(35); day = day.addDays(1)) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QDateTime start = localDayStart(day);
        for (const int kind : {1, 2, 3, 4}) {
            const auto forward = steppedPeriodDate(kind, start, true, special.day.day());
            const auto back = steppedPeriodDate(kind, start, false, special.day.day());
            // Stops before the optionals are read below, as reading an empty one is undefined.
            ASSERT_TRUE(forward && back) << kind;
            EXPECT_TRUE(isADayStart(*forward) && isADayStart(*back)) << kind;
            EXPECT_GT(*forward, start) << kind;
            EXPECT_LT(*back, start) << kind;
        }
        // From 29 December 2011 in Apia the step forward lands on the 31st, and the step back
        // passes over the 30th again to the 29th.
        EXPECT_EQ(steppedPeriodDate(1, *steppedPeriodDate(1, start, true), false), start) << "a day there and back";
    }
}

TEST(LocalDayStart, FollowsAChangeOfZoneAtOnce) {
    const QDate day(2018, 11, 4);
    {
        // The block ends this guard before the next zone is set. The same day then has to give
        // 01:00 instead of 00:00, so a result remembered from the earlier zone would fail.
        const ScopedTimeZone utc("UTC");
        EXPECT_EQ(localDayStart(day).time(), QTime(0, 0));
    }
    const ScopedTimeZone saoPaulo("America/Sao_Paulo");
    EXPECT_EQ(localDayStart(day).time(), QTime(1, 0));
    EXPECT_EQ(localDayStart(QDate()), QDateTime()) << "no day, no moment";
}
