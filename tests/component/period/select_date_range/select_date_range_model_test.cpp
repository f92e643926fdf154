/*
 * Checks the state behind the date range sheet without a window. Each test first calls open, which
 * sets the chosen days and the month shown; taps, quick ranges and paging then change them, and
 * confirmRange reads the result. The last test covers how a single day is drawn within a range.
 */
#include <gtest/gtest.h>

#include "component/period/select_date_range/select_date_range_model.h"

namespace {

using Range = std::optional<std::pair<QDate, QDate>>;

QDate march(int day) { return QDate(2025, 3, day); }

}  // namespace

TEST(SelectDateRangeModelTest, TapsPickStartThenEndAndStartOverOtherwise) {
    SelectDateRangeModel model;
    model.open(std::nullopt, std::nullopt, march(15));
    // The month shown is kept as its first day, which is why the comparisons here use the 1st.
    EXPECT_EQ(model.monthShown, march(1));
    model.tapDay(march(10));
    model.tapDay(march(5));  // before the start: a new start
    EXPECT_EQ(model.start, march(5));
    EXPECT_FALSE(model.end);
    model.tapDay(march(12));
    EXPECT_EQ(model.end, march(12));
    model.tapDay(march(20));  // after a complete range: starts over
    EXPECT_EQ(model.start, march(20));
    EXPECT_FALSE(model.end);
    model.tapDay(march(20));  // the start again: one day
    EXPECT_EQ(model.confirmRange(), Range({march(20), march(20)}));
}

TEST(SelectDateRangeModelTest, ConfirmNeedsAStartAndGivesTheDaysInOrder) {
    SelectDateRangeModel model;
    model.open(std::nullopt, std::nullopt, march(15));
    // Without a start, confirming returns nothing and raises showError, which the next tap clears.
    EXPECT_FALSE(model.confirmRange());
    EXPECT_TRUE(model.showError);
    model.tapDay(march(3));
    EXPECT_FALSE(model.showError);
    EXPECT_EQ(model.confirmRange(), Range({march(3), march(3)}));  // a start alone

    // open accepts the days as they come, and confirmRange puts them in order: 20 and 2 March come
    // back as 2 and 20 March.
    model.open(march(20), march(2), march(15));  // a caller's inverted range
    EXPECT_EQ(model.monthShown, march(1));
    EXPECT_EQ(model.confirmRange(), Range({march(2), march(20)}));
}

TEST(SelectDateRangeModelTest, QuickRangesEndTodayAndShowItsMonth) {
    struct Case {
        // Last30Days starts 30 days before today, so with both ends counted it covers 31 days: 15
        // March gives 13 February. In the same way, 90 days before 31 March 2025 is 31 December
        // 2024.
        SelectDateRangeModel::QuickRange range;
        QDate today, start;
    } cases[] = {
        {SelectDateRangeModel::QuickRange::Last30Days, march(15), QDate(2025, 2, 13)},
        {SelectDateRangeModel::QuickRange::Last30Days, QDate(2025, 1, 10), QDate(2024, 12, 11)},
        {SelectDateRangeModel::QuickRange::Last90Days, march(31), QDate(2024, 12, 31)},
        {SelectDateRangeModel::QuickRange::ThisMonth, march(1), march(1)},
        {SelectDateRangeModel::QuickRange::ThisMonth, march(15), march(1)},
    };
    for (const Case& c : cases) {
        SelectDateRangeModel model;
        // Opens on a range from 2020, so the quick range has to replace both days and also move
        // the month shown.
        model.open(QDate(2020, 5, 1), QDate(2020, 5, 9), c.today);
        model.confirmRange();
        model.setQuickRange(c.range, c.today);
        EXPECT_EQ(model.confirmRange(), Range({c.start, c.today})) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(model.monthShown, QDate(c.today.year(), c.today.month(), 1));
        EXPECT_FALSE(model.showError);
    }
}

TEST(SelectDateRangeModelTest, PagingCarriesOverYears) {
    SelectDateRangeModel model;
    // With only a start given, its month is shown rather than today's. Paging from the 31st must
    // not skip a shorter month, and December must carry into the next year.
    model.open(QDate(2024, 12, 31), std::nullopt, march(15));
    model.page(1);
    EXPECT_EQ(model.monthShown, QDate(2025, 1, 1));
    model.page(-2);
    EXPECT_EQ(model.monthShown, QDate(2024, 11, 1));
}

TEST(RangeDayLookTest, BandRunsFromTheMiddleOfTheStartToTheMiddleOfTheEnd) {
    const QDate start(2025, 1, 30), end(2025, 2, 3);
    struct Case {
        QDate day;
        // left and right are the two halves of the day's cell. The start fills only its right half
        // and the end only its left, so the band begins and stops in the middle of a cell; days
        // between fill both, across the end of January too.
        bool edge, inside, left, right;
    } cases[] = {
        {QDate(2025, 1, 29), false, false, false, false},
        {start, true, false, false, true},
        {QDate(2025, 1, 31), false, true, true, true},
        {end, true, false, true, false},
        {QDate(2025, 2, 4), false, false, false, false},
    };
    for (const Case& c : cases) {
        const RangeDayLook look = RangeDayLook::of(c.day, start, end);
        EXPECT_EQ(look.edge, c.edge) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(look.inside, c.inside);
        EXPECT_EQ(look.leftBand, c.left);
        EXPECT_EQ(look.rightBand, c.right);
    }
    // An inverted or one-day range marks its days without a band.
    const RangeDayLook inverted = RangeDayLook::of(end, end, start);
    EXPECT_TRUE(inverted.edge);
    EXPECT_FALSE(inverted.leftBand || inverted.rightBand);
    EXPECT_FALSE(RangeDayLook::of(start, start, start).rightBand);
}
