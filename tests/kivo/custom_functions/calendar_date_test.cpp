#include <gtest/gtest.h>

#include "kivo/custom_functions/calendar_date.h"

TEST(CalendarDateTest, CarriesMonthAndDayOverflow) {
    struct Case {
        int year, month, day;
        QDate expected;
    } cases[] = {
        {2025, 0, 15, QDate(2024, 12, 15)},  {2024, 13, 1, QDate(2025, 1, 1)},   {2025, 3, 0, QDate(2025, 2, 28)},
        {2024, 3, 0, QDate(2024, 2, 29)},    {2025, 1, 32, QDate(2025, 2, 1)},   {2025, 2, 31, QDate(2025, 3, 3)},
        {2025, 3, 15 - 30, QDate(2025, 2, 13)}, {2025, 1, 10 - 30, QDate(2024, 12, 11)}, {2025, -11, 1, QDate(2024, 1, 1)},
        {2025, 25, 1, QDate(2027, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendarDate(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(CalendarDateTest, WeeksOfAMonthAreItsMondays) {
    // February 2021 starts on a Monday and ends on a Sunday: four weeks, none borrowed.
    EXPECT_EQ(weeksOf(QDate(2021, 2, 17)),
              (QList<QDate>{QDate(2021, 2, 1), QDate(2021, 2, 8), QDate(2021, 2, 15), QDate(2021, 2, 22)}));
    // December 2024 needs six rows; its first Monday lies in November.
    const QList<QDate> december = weeksOf(QDate(2024, 12, 1));
    ASSERT_EQ(december.size(), 6);
    EXPECT_EQ(december.first(), QDate(2024, 11, 25));
    EXPECT_EQ(december.last(), QDate(2024, 12, 30));
    // January 2025 begins in the week of 30 December.
    EXPECT_EQ(weeksOf(QDate(2025, 1, 31)).first(), QDate(2024, 12, 30));
    EXPECT_TRUE(weeksOf(QDate()).isEmpty());
}
