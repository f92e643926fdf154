/*
 * Checks how a recurring savings period is found, ended, stepped and recognised as the current
 * one. A weekly period runs from Monday to Sunday; a monthly one begins on the month start day, or
 * on the 1st when none is given. The start found for a date is what the end, the step and the
 * check for the current period are then given.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kivo/custom_functions/recurring_savings_period.h"
#include "zoned_clock_fixture.h"

// The periods of recurring savings goals, in zones with and without daylight saving
// (New York's clocks moved on 9 March 2025, Sydney's on 6 April 2025).
namespace {

class RecurringSavingsPeriodTest : public ZonedClockTest {
protected:
    // Without a time spec QDateTime uses local time, so these moments follow the zone of the
    // running case.
    static QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min, s));
    }
};

INSTANTIATE_TEST_SUITE_P(Zones, RecurringSavingsPeriodTest,
                         ::testing::Values("UTC", "America/New_York", "Europe/Berlin", "Australia/Sydney"),
                         [](const auto& info) {
                             // UTC has no slash and keeps its whole name; the others use the part
                             // after it, as a test name may not contain one.
                             const char* slash = std::strchr(info.param, '/');
                             return std::string(slash ? slash + 1 : info.param);
                         });

TEST_P(RecurringSavingsPeriodTest, TheStartOfThePeriodThatHoldsADate) {
    struct Case {
        const char* name;
        QDateTime date;
        std::optional<int> monthStart;
        bool weekly;
        QDateTime start;
    };
    // A month start day has no effect on weekly periods, as the second case shows. In the last
    // case 31 March has not come by 5 March 2026, so the period is February's, whose start is
    // clamped to the 28th.
    const Case cases[] = {
        {"weekly, a Wednesday", at(2025, 3, 12, 15, 30), std::nullopt, true, at(2025, 3, 10)},
        {"weekly, the Sunday's last minute", at(2025, 3, 16, 23, 59), 25, true, at(2025, 3, 10)},
        {"weekly, the Monday itself", at(2025, 3, 10), std::nullopt, true, at(2025, 3, 10)},
        {"monthly, no start day", at(2025, 12, 31, 23), std::nullopt, false, at(2025, 12, 1)},
        {"monthly, before the start day", at(2025, 3, 10), 25, false, at(2025, 2, 25)},
        {"monthly, on the start day", at(2025, 3, 25), 25, false, at(2025, 3, 25)},
        {"monthly, before the start day in January", at(2025, 1, 5), 25, false, at(2024, 12, 25)},
        {"a start day beyond the month's length is its last day", at(2026, 3, 5), 31, false, at(2026, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recurringSavingsPeriodStart(c.date, c.monthStart, c.weekly), c.start);
    }
}

TEST_P(RecurringSavingsPeriodTest, APeriodEndsTheSecondBeforeTheNextBegins) {
    // The next period begins on 1 March at 00:00, and one second less is 29 February at 23:59:59.
    // An end at midnight of the last day would leave out the afternoon deposit checked below.
    EXPECT_EQ(recurringSavingsPeriodEnd(at(2024, 2, 1), 1, false), at(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(recurringSavingsPeriodEnd(at(2025, 1, 25), 25, false), at(2025, 2, 24, 23, 59, 59));
    EXPECT_EQ(recurringSavingsPeriodEnd(at(2025, 3, 10), std::nullopt, true), at(2025, 3, 16, 23, 59, 59));
    // A deposit in the afternoon of a period's last day lies in it.
    const QDateTime start = recurringSavingsPeriodStart(at(2025, 9, 30, 14), std::nullopt, false);
    EXPECT_EQ(start, at(2025, 9, 1));
    EXPECT_LE(at(2025, 9, 30, 14), recurringSavingsPeriodEnd(start, std::nullopt, false));
}

TEST_P(RecurringSavingsPeriodTest, StepsMoveByWholeWeeksAndMonths) {
    // The sign gives the direction, and the year changes along with the month.
    EXPECT_EQ(recurringSavingsPeriodStep(at(2025, 1, 25), 25, false, -1), at(2024, 12, 25));
    EXPECT_EQ(recurringSavingsPeriodStep(at(2024, 12, 25), 25, false, 1), at(2025, 1, 25));
    // Across New York's change of clocks the Monday stays at midnight.
    EXPECT_EQ(recurringSavingsPeriodStep(at(2025, 3, 10), std::nullopt, true, -1), at(2025, 3, 3));
    // Sydney's 6 April has 25 hours, so adding 168 hours to this Monday would end on Sunday at
    // 23:00.
    EXPECT_EQ(recurringSavingsPeriodStep(at(2025, 3, 31), std::nullopt, true, 1), at(2025, 4, 7));
}

TEST_P(RecurringSavingsPeriodTest, OnlyThePeriodThatHoldsTodayIsCurrent) {
    const QDateTime now = at(2025, 9, 10, 12);
    // With month start 25 the period holding 10 September began on 25 August; the one
    // of 25 September has not begun.
    EXPECT_TRUE(isCurrentSavingsPeriod(at(2025, 8, 25), now, 25, false));
    EXPECT_FALSE(isCurrentSavingsPeriod(at(2025, 9, 25), now, 25, false));
    EXPECT_TRUE(isCurrentSavingsPeriod(at(2025, 9, 1), now, 1, false));
    EXPECT_FALSE(isCurrentSavingsPeriod(at(2025, 9, 2), now, 1, false));
    EXPECT_TRUE(isCurrentSavingsPeriod(at(2025, 9, 8), now, std::nullopt, true));
    EXPECT_FALSE(isCurrentSavingsPeriod(at(2025, 9, 8, 1), now, std::nullopt, true)) << "not the Monday's first moment";
}

TEST(RecurringSavingsPeriodKind, OnlyWeeklyIsWeekly) {
    EXPECT_TRUE(isWeeklyRecurrence(QStringLiteral("weekly")));
    // The whole word has to match, so biweekly fails although it contains weekly. An empty text
    // and no value at all also count as not weekly.
    for (const std::optional<QString>& other :
         {std::optional<QString>(QStringLiteral("monthly")), std::optional<QString>(QStringLiteral("biweekly")),
          std::optional<QString>(QString()), std::optional<QString>()}) {
        EXPECT_FALSE(isWeeklyRecurrence(other));
    }
}

}  // namespace
