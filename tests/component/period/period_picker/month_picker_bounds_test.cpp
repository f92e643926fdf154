/*
 * Checks that the month picker's range starts in January 2024 and ends in December two years after
 * the given day's year, and that days are judged by their month: 31 December 2027 is allowed
 * although last holds the 1st.
 */
#include <gtest/gtest.h>

#include "component/period/period_picker/month_picker_bounds.h"

TEST(MonthPickerBoundsTest, SpansWholeMonthsFrom2024) {
    const MonthPickerBounds bounds = MonthPickerBounds::around(QDate(2025, 6, 10));
    EXPECT_EQ(bounds.first, QDate(2024, 1, 1));
    EXPECT_EQ(bounds.last, QDate(2027, 12, 1));
    EXPECT_FALSE(bounds.allows(QDate(2023, 12, 31)));
    EXPECT_TRUE(bounds.allows(QDate(2024, 1, 1)));
    EXPECT_TRUE(bounds.allows(QDate(2027, 12, 31)));
    EXPECT_FALSE(bounds.allows(QDate(2028, 1, 1)));
    // Later on, the last month keeps two years ahead.
    EXPECT_EQ(MonthPickerBounds::around(QDate(2026, 1, 1)).last, QDate(2028, 12, 1));
}
