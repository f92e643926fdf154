/*
 * Checks the rules behind a list's period: the cache key made from it, the dates each kind covers,
 * the date one step away, and what the end of a swipe decides. Kinds are plain integers: 1 is a
 * day, 2 a week, 3 a month, 4 a year, 5 all time and 6 a custom range. Each of the kinds with
 * dates reads its own field, so the tests give the fields different dates to expose a mix-up.
 */
#include <gtest/gtest.h>

#include "component/period/period_selection/input_view_cache_key.h"
#include "component/period/period_selection/selected_period.h"
#include "kivo/util/clock.h"
#include "zoned_clock_fixture.h"

namespace {

QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime); }

}  // namespace

TEST(ListCacheKey, NamesUserKindPeriodAndSortedWallets) {
    const QDateTime may1 = at(2025, 5, 1);
    const QDateTime other = at(2024, 1, 1);
    // All six dates differ, so a kind that read its neighbour's date would produce another key.
    auto key = [&](int kind, QList<qint64> wallets) {
        return inputViewCacheUniqueKey("u", kind, may1, other.addDays(1), other.addDays(2), other.addDays(3),
                                       other.addDays(4), other.addDays(5), wallets);
    };
    // The wallets 7 and 3 come out as 3_7, so the order in which a caller lists them does not
    // split the cache. Without wallets the key simply ends in the underscore.
    EXPECT_EQ(key(1, {7, 3}), "u_1_2025-05-01T00:00:00.000_3_7");
    EXPECT_EQ(key(2, {3}), "u_2_2024-01-02T00:00:00.000_3");
    EXPECT_EQ(key(3, {}), "u_3_2024-01-03T00:00:00.000_");
    EXPECT_EQ(key(4, {1}), "u_4_2024-01-04T00:00:00.000_1");
    EXPECT_EQ(key(5, {1}), "u_5_all_time_1");
    EXPECT_EQ(key(6, {2, 1}), "u_6_2024-01-05T00:00:00.000_2024-01-06T00:00:00.000_1_2");
    // A kind outside 1 to 6 still gets a key, with "none" in place of a date.
    EXPECT_EQ(key(9, {1}), "u_9_none_1");
    // A date of another kind is not part of the key: changing it keeps the feed.
    EXPECT_EQ(inputViewCacheUniqueKey("u", 1, may1, at(2030, 1, 1), {}, {}, {}, {}, {3}),
              inputViewCacheUniqueKey("u", 1, may1, at(2020, 1, 1), {}, {}, {}, {}, {3}));
    // A UTC date is written with a trailing Z, so it does not share a key with the same wall-clock
    // time in local time.
    EXPECT_EQ(inputViewCacheUniqueKey("u", 1, QDateTime(QDate(2025, 5, 1), QTime(0, 0), Qt::UTC), {}, {}, {}, {}, {}, {}),
              "u_1_2025-05-01T00:00:00.000Z_");
}

// Periods are calendar ranges: every case runs in a zone with daylight saving too.
class ListPeriodTest : public ZonedClockTest {};

INSTANTIATE_TEST_SUITE_P(Zones, ListPeriodTest, ::testing::Values("UTC", "Europe/Berlin"));

TEST_P(ListPeriodTest, RangesOfEachKind) {
    // The dates are set once and only the kind changes below. A month runs from its given day to
    // the day before that day in the next month, 15 May to 14 June, and a day keeps its 13:00 at
    // both ends.
    PeriodSelection p;
    p.day = at(2025, 5, 1, 13);
    p.week = at(2025, 5, 5);
    p.month = at(2025, 5, 15);
    p.year = at(2025, 1, 1);
    p.startCustom = at(2025, 2, 3);
    p.endCustom = at(2025, 2, 9);
    struct Case {
        int kind;
        QDateTime start, end;
    } cases[] = {
        {1, at(2025, 5, 1, 13), at(2025, 5, 1, 13)}, {2, at(2025, 5, 5), at(2025, 5, 11)},
        {3, at(2025, 5, 15), at(2025, 6, 14)},       {4, at(2025, 1, 1), at(2025, 12, 31)},
        {6, at(2025, 2, 3), at(2025, 2, 9)},
    };
    for (const Case& c : cases) {
        p.kind = c.kind;
        const PeriodRange r = selectedPeriodRange(p);
        EXPECT_EQ(r.start, c.start) << c.kind;
        EXPECT_EQ(r.end, c.end) << c.kind;
    }
    p.kind = 5;
    const PeriodRange allTime = selectedPeriodRange(p);
    // start and end stay empty for all time, while queryStart and queryEnd still supply far-off
    // dates for a query to use.
    EXPECT_FALSE(allTime.start || allTime.end) << "all time has no bounds";
    EXPECT_LT(allTime.queryStart(), at(1990, 1, 1)) << "entries of any year are in it";
    EXPECT_GT(allTime.queryEnd(), at(2100, 1, 1));
    // The optional second argument gives all time a first day.
    EXPECT_EQ(selectedPeriodRange(p, QDate(2024, 1, 1)).start, at(2024, 1, 1)) << "the search page's all time";
    p.kind = 6;
    p.startCustom.reset();
    EXPECT_FALSE(selectedPeriodRange(p).start) << "an unset bound is left to the reader";
}

TEST_P(ListPeriodTest, OneStepPerKind) {
    struct Case {
        int kind;
        QDateTime from;
        bool forward;
        // The day on which months should start, passed separately because a clamped date no longer
        // shows it: 31 January steps to 28 February, and only the 31 brings the next step to 31
        // March. When it is unset, the date's own day is used.
        std::optional<int> monthStart;
        // Empty for all time and custom ranges, which have no next or previous. A year steps to 1
        // January, whatever day it started from.
        std::optional<QDateTime> to;
    } cases[] = {
        // Days and weeks move by calendar days: across the end of summer time the
        // time of day stays (a fixed 24 hours would land on 23:00 the same day).
        {1, at(2025, 10, 26), true, {}, at(2025, 10, 27)},
        {1, at(2025, 3, 30, 10), false, {}, at(2025, 3, 29, 10)},
        {2, at(2025, 10, 20), true, {}, at(2025, 10, 27)},
        {3, at(2025, 5, 15), true, 15, at(2025, 6, 15)},
        // Day 31 clamps in short months and comes back where the month allows it.
        {3, at(2025, 1, 31), true, 31, at(2025, 2, 28)},
        {3, at(2025, 2, 28), true, 31, at(2025, 3, 31)},
        {3, at(2024, 1, 31), true, {}, at(2024, 2, 29)},
        {3, at(2025, 1, 1), false, 1, at(2024, 12, 1)},
        {4, at(2025, 7, 9), true, {}, at(2026, 1, 1)},
        {4, at(2025, 7, 9), false, {}, at(2024, 1, 1)},
        {5, at(2025, 7, 9), true, {}, std::nullopt},
        {6, at(2025, 7, 9), true, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steppedPeriodDate(c.kind, c.from, c.forward, c.monthStart), c.to)
            << c.kind << " " << c.from.toString().toStdString();
    }
}

TEST(ListSwipe, DecidesByFlingThenByDistance) {
    struct Case {
        int kind;
        // Negative values lead forward and positive ones back. A speed above 300 decides by
        // itself; otherwise the offset must exceed 40 % of the width of 400, which is 160. Both
        // limits are strict, and kinds 5 and 6 snap back at any speed because they have no step.
        double velocity, offset;
        SwipeDecision expected;
    } cases[] = {
        {3, -301, -5, SwipeDecision::Forward},   // a short fast fling
        {3, 301, 5, SwipeDecision::Back},
        {3, -300, -5, SwipeDecision::SnapBack},  // exactly 300 decides by distance
        {3, -300, -161, SwipeDecision::Forward}, // beyond 40 % of 400
        {3, 0, -160, SwipeDecision::SnapBack},   // exactly 40 %
        {3, 0, 170, SwipeDecision::Back},
        {5, -900, -390, SwipeDecision::SnapBack},
        {6, 900, 390, SwipeDecision::SnapBack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decideSwipeEnd(c.kind, c.velocity, c.offset, 400), c.expected) << c.velocity << " " << c.offset;
    }
}
