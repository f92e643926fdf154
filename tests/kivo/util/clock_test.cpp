/*
 * Checks that a fixed clock shows one instant in whatever time zone the process has, can be moved
 * on, and gives way to the system clock.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "kivo/util/clock.h"

class ClockTest : public DataRootTest {};

TEST_F(ClockTest, FixedClockGivesLocalTimeInTheProcessTimeZone) {
    const QDateTime instant = QDateTime::fromString(QStringLiteral("2024-03-31T00:30:00Z"), Qt::ISODate);
    Clock::install(std::make_unique<FixedClock>(instant));
    {
        ScopedTimeZone tz("UTC");
        EXPECT_EQ(Clock::instance().today(), QDate(2024, 3, 31));
        EXPECT_EQ(Clock::instance().now().time(), QTime(0, 30));
    }
    {
        // Berlin has just switched to summer time on that day (UTC+2 from 01:00 UTC).
        ScopedTimeZone tz("Europe/Berlin");
        // At 00:30 UTC the change at 01:00 UTC is still half an hour away, so the offset is one
        // hour: 01:30.
        EXPECT_EQ(Clock::instance().now().time(), QTime(1, 30));
        EXPECT_EQ(Clock::instance().now().offsetFromUtc(), 3600);
        EXPECT_EQ(Clock::instance().nowUtc(), instant);
    }
    {
        ScopedTimeZone tz("America/Los_Angeles");
        // Seven hours behind UTC, it is still 17:30 the day before.
        EXPECT_EQ(Clock::instance().today(), QDate(2024, 3, 30));
    }
}

TEST_F(ClockTest, MovingAFixedClockAndRestoringTheSystemClock) {
    auto clock = std::make_unique<FixedClock>(QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
    // Ownership moves to Clock below; this pointer is for use only while that clock stays
    // installed.
    FixedClock* raw = clock.get();
    Clock::install(std::move(clock));
    raw->advanceMs(24LL * 3600 * 1000);
    EXPECT_EQ(Clock::instance().today(), QDate(2025, 1, 2));
    Clock::install(nullptr);
    EXPECT_LE(qAbs(Clock::instance().now().secsTo(QDateTime::currentDateTime())), 2);
}
