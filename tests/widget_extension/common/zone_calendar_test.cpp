/*
 * Checks how ZoneCalendar turns a date and a wall time into an instant, steps by whole days and
 * reads day texts. Each test walks a table of cases. The two zones differ in where they skip an
 * hour, Berlin at 02:00 and Havana at midnight, so a Havana day can start at 01:00. Expected
 * instants are texts with their UTC offset, read by the fixture's at().
 */
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/common/zone_calendar.h"

namespace {

struct WallTimeCase {
    const QTimeZone* zone;
    const char* day;
    const char* time;
    const char* instant;  // as the zone shows it
};

// Ordinary times, a skipped time (the first time after it), a doubled one (the first).
TEST(ZoneCalendar, WallTimeResolvesSkippedAndDoubledTimes) {
    const WallTimeCase cases[] = {
        {&berlin(), "2024-05-02", "20:00", "2024-05-02T20:00:00+02:00"},
        {&berlin(), "2024-05-02", "00:00", "2024-05-02T00:00:00+02:00"},
        {&berlin(), "2024-03-31", "02:30", "2024-03-31T03:00:00+02:00"},
        {&berlin(), "2024-10-27", "02:30", "2024-10-27T02:30:00+02:00"},
        {&havana(), "2024-03-10", "00:00", "2024-03-10T01:00:00-04:00"},
        {&havana(), "2024-03-10", "00:30", "2024-03-10T01:00:00-04:00"},
        {&havana(), "2024-03-10", "20:00", "2024-03-10T20:00:00-04:00"},
        {&havana(), "2024-11-03", "00:00", "2024-11-03T00:00:00-04:00"},
        {&havana(), "2024-11-04", "00:00", "2024-11-04T00:00:00-05:00"},
    };
    for (const auto& c : cases) {
        const QDateTime got = ZoneCalendar::atWallTime(QDate::fromString(c.day, Qt::ISODate),
                                                       QTime::fromString(c.time), *c.zone);
        // QDateTime compares instants, so the check holds in whatever zone either side is
        // expressed.
        EXPECT_EQ(got, at(c.instant)) << c.day << " " << c.time << ": " << got.toString(Qt::ISODate).toStdString();
    }
}

struct StepCase {
    const QTimeZone* zone;
    const char* from;
    int days;
    const char* to;
};

// A day later is the same wall time on the next date, resolved by the same rule.
TEST(ZoneCalendar, AddingDaysKeepsTheWallTime) {
    // From 30 March 02:30 the next date's 02:30 is skipped, so the step ends at 03:00+02:00, only
    // 23.5 hours later. Havana's 01:00 on the 10th stays 01:00 on the 11th: the step keeps the
    // wall time it is given and does not go back to the midnight that was skipped.
    const StepCase cases[] = {
        {&berlin(), "2024-05-02T10:00:00+02:00", 1, "2024-05-03T10:00:00+02:00"},
        {&berlin(), "2024-03-30T10:00:00+01:00", 1, "2024-03-31T10:00:00+02:00"},
        {&berlin(), "2024-03-30T02:30:00+01:00", 1, "2024-03-31T03:00:00+02:00"},
        {&havana(), "2024-03-09T00:00:00-05:00", 1, "2024-03-10T01:00:00-04:00"},
        {&havana(), "2024-03-10T01:00:00-04:00", 1, "2024-03-11T01:00:00-04:00"},
        {&havana(), "2024-11-02T00:00:00-04:00", 1, "2024-11-03T00:00:00-04:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneCalendar::addDays(at(c.from), c.days, *c.zone), at(c.to)) << c.from;
}

TEST(ZoneCalendar, DayTextsAreStrictlyYearMonthDay) {
    const std::pair<const char*, QDate> cases[] = {
        {"2024-05-01", QDate(2024, 5, 1)}, {"2024-5-1", {}},   {"2024/05/01", {}}, {"", {}},
        {" 2024-05-01", {}},               {"2024-02-30", {}}, {"２０２４-05-01", {}},
    };
    // A refused text has no value and becomes the null date, which is what {} means in the table.
    for (const auto& [text, day] : cases)
        EXPECT_EQ(ZoneCalendar::parseDayText(QString::fromUtf8(text)).value_or(QDate()), day) << text;
    EXPECT_EQ(ZoneCalendar::dayText(QDate(2024, 5, 1)), QStringLiteral("2024-05-01"));
}

}  // namespace
