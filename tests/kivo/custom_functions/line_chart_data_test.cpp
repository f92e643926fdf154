/*
 * Checks the series behind the week, month and year charts: one point per day or month, dated at
 * local midnight, with the amounts of that bucket added up. Buckets without entries stay in the
 * series at zero, and entries outside the range are left out. Week and month run from the day
 * given, while the year takes only the year from its date.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/line_chart_data.h"
#include "zoned_clock_fixture.h"

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Drops the time of day, so that putting the result in a set shows whether a day appears twice.
QList<QDate> days(const QList<DateSum>& series) {
    QList<QDate> result;
    for (const DateSum& p : series) result.append(p.date.date());
    return result;
}

}  // namespace

// Every case runs without daylight saving and in a zone that has it (March 2025 and
// October 2025 change the clocks in Berlin).
using LineChartDataTest = ZonedClockTest;
INSTANTIATE_TEST_SUITE_P(Zones, LineChartDataTest, ::testing::Values("UTC", "Europe/Berlin"));

TEST_P(LineChartDataTest, EmptySeriesHaveEveryBucketAtZero) {
    const QList<DateSum> week = lineChartDataWeek(at(2025, 3, 3), {});
    ASSERT_EQ(week.size(), 7);
    EXPECT_EQ(week.first().date, at(2025, 3, 3));
    EXPECT_EQ(week.last().date, at(2025, 3, 9));
    for (const DateSum& p : week) EXPECT_EQ(p.sum, 0);
    EXPECT_EQ(lineChartDataMonth(at(2025, 2, 1), {}).size(), 28);
    EXPECT_EQ(lineChartDataMonth(at(2024, 2, 1), {}).size(), 29);
    // A date in June still gives January to December.
    const QList<DateSum> year = lineChartDataYear(at(2025, 6, 9), {});
    ASSERT_EQ(year.size(), 12);
    EXPECT_EQ(year.first().date, at(2025, 1, 1));
    EXPECT_EQ(year.last().date, at(2025, 12, 1));
}

TEST_P(LineChartDataTest, MonthPeriodsRunToTheDayBeforeTheSameDayNextMonth) {
    // From 15 March there are 17 days left in March and 14 in April, 31 in all.
    const QList<DateSum> fromFifteenth = lineChartDataMonth(at(2025, 3, 15), {});
    ASSERT_EQ(fromFifteenth.size(), 31);
    EXPECT_EQ(fromFifteenth.last().date, at(2025, 4, 14));
    // The daylight-saving months still have one point per calendar day.
    const QList<DateSum> march = lineChartDataMonth(at(2025, 3, 1), {});
    EXPECT_EQ(march.size(), 31);
    EXPECT_EQ(march.last().date, at(2025, 3, 31));
    const QList<DateSum> october = lineChartDataMonth(at(2025, 10, 1), {});
    EXPECT_EQ(october.size(), 31);
    const QList<QDate> octoberDays = days(october);
    // The size alone would miss a repeated day. In Berlin 26 October lasts 25 hours, so a step of
    // 24 hours from its midnight would land on 23:00 of the same date.
    EXPECT_EQ(QSet<QDate>(octoberDays.begin(), octoberDays.end()).size(), 31);
    const QList<QDate> dstWeek = days(lineChartDataWeek(at(2025, 3, 24), {}));
    EXPECT_EQ(dstWeek.last(), QDate(2025, 3, 30));
    EXPECT_EQ(QSet<QDate>(dstWeek.begin(), dstWeek.end()).size(), 7);
}

TEST_P(LineChartDataTest, EntriesLandOnTheirLocalDay) {
    // The week runs from 3 to 9 March, so both entries on the 9th go to index 6: 10 + 5 = 15. In
    // Berlin, 00:10 on the 10th is still the 9th in UTC, so grouping by UTC day would pull the 99
    // into Sunday.
    const QList<DatedAmount> entries{{at(2025, 3, 9, 23, 30), 10},
                                     {at(2025, 3, 9, 8), 5},
                                     {at(2025, 3, 10, 0, 10), 99},  // the next Monday
                                     {at(2025, 3, 4), std::nullopt}};
    // A first day with a time of day gives the same days as its midnight.
    const QList<DateSum> week = lineChartDataWeek(at(2025, 3, 3, 13), entries);
    ASSERT_EQ(week.size(), 7);
    EXPECT_EQ(week.first().date, at(2025, 3, 3));
    EXPECT_EQ(week[6].sum, 15);
    EXPECT_EQ(week[1].sum, 0) << "a row without an amount adds nothing";
    // The sum over the week shows that the 99 was dropped and not put in another bucket.
    double total = 0;
    for (const DateSum& p : week) total += p.sum;
    EXPECT_EQ(total, 15);
}

TEST_P(LineChartDataTest, YearSumsByMonthAndLeavesOtherYearsOut) {
    // The index is the month less one. Matching by month alone would add the 50 from December 2024
    // to index 11, giving 51 instead of 1.
    const QList<DateSum> year = lineChartDataYear(
        at(2025, 8, 20), {{at(2024, 12, 31, 22), 50}, {at(2025, 3, 3), 4}, {at(2025, 3, 28, 23), 6}, {at(2025, 12, 31), 1}});
    EXPECT_EQ(year[0].sum, 0);
    EXPECT_EQ(year[2].sum, 10);
    EXPECT_EQ(year[11].sum, 1);
}
