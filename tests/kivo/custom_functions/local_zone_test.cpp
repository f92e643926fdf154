#include <gtest/gtest.h>

#include <thread>

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/budget_period.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"

// Days around offset changes of every kind, each answer asked after local conversions
// on one side of the change and checked after conversions on the other: the C library
// resolves a doubled wall time to the side it converted last, so an answer that rests
// on that resolve, or a value that does it again later, fails one of the two.
namespace {

QDateTime shown(const char* isoWithOffset) { return QDateTime::fromString(QLatin1String(isoWithOffset), Qt::ISODate); }

void convertAround(QDate day) {
    for (const int hour : {0, 1, 12, 23}) (void)QDateTime(day, QTime(hour, 30), Qt::LocalTime).toMSecsSinceEpoch();
}

// The same wall time and the same instant as the expected text shows.
void expectShows(const QDateTime& got, const char* expected) {
    const QDateTime want = shown(expected);
    ASSERT_TRUE(got.isValid()) << expected;
    EXPECT_EQ(got.date(), want.date()) << expected;
    EXPECT_EQ(got.time(), want.time()) << expected;
    EXPECT_EQ(got.toMSecsSinceEpoch(), want.toMSecsSinceEpoch())
        << expected << " came out " << got.toUTC().toString(Qt::ISODate).toStdString() << " UTC";
}

// Asks in the zone after conversions a few days before the change, then after ones a
// few days after it; each answer is checked after conversions on the other side. Each
// side runs on a thread of its own, so no answer a thread keeps from the other side
// stands in for its own.
template <typename Ask>
void onEitherSide(const char* zone, QDate change, Ask ask, const char* expected) {
    const ScopedTimeZone scoped(zone);
    for (const int side : {-1, 1}) {
        std::thread([&] {
            SCOPED_TRACE(std::string(zone) + (side < 0 ? ", converted before the change" : ", converted after it"));
            convertAround(change.addDays(3 * side));
            const QDateTime answer = ask();
            convertAround(change.addDays(-3 * side));
            expectShows(answer, expected);
        }).join();
    }
}

struct DayCase {
    const char* zone;
    QDate day;
    const char* expected;
};

}  // namespace

TEST(LocalZone, ADayStartsAtTheEarliestInstantOfItsDate) {
    const DayCase cases[] = {
        {"America/Havana", QDate(2037, 11, 1), "2037-11-01T00:00:00-04:00"},     // midnight twice
        {"Atlantic/Azores", QDate(2037, 10, 25), "2037-10-25T00:00:00+00:00"},   // midnight twice
        {"Antarctica/Casey", QDate(2020, 3, 8), "2020-03-08T00:00:00+11:00"},    // twice, no daylight flag
        {"Antarctica/Vostok", QDate(2023, 12, 18), "2023-12-18T00:00:00+07:00"}, // twice, no daylight flag
        {"America/Sao_Paulo", QDate(2018, 11, 4), "2018-11-04T01:00:00-02:00"},  // midnight skipped
        {"Pacific/Apia", QDate(2011, 12, 30), "2011-12-31T00:00:00+14:00"},      // the day skipped
        {"Europe/Berlin", QDate(2024, 3, 31), "2024-03-31T00:00:00+01:00"},
    };
    for (const DayCase& c : cases) {
        const QString text = c.day.toString(Qt::ISODate);
        onEitherSide(c.zone, c.day, [&] { return localDayStart(c.day); }, c.expected);
        onEitherSide(c.zone, c.day, [&] { return stringToDate(text).value_or(QDateTime()); }, c.expected);
        onEitherSide(c.zone, c.day, [&] { return supaParseDateTime(text).value_or(QDateTime()); }, c.expected);
        onEitherSide(c.zone, c.day, [&] { return addCalendarDays(localDayStart(c.day.addDays(-7)), 7); },
                     c.expected);
        if (c.day.dayOfWeek() == 1)
            onEitherSide(c.zone, c.day, [&] { return startOfWeek(QDateTime(c.day.addDays(3), QTime(12, 0))); },
                         c.expected);
        if (c.day.day() == 1)
            onEitherSide(c.zone, c.day, [&] { return firstofSelectedMonth(QDateTime(c.day.addDays(9), QTime(12, 0))); },
                         c.expected);
    }
}

TEST(LocalZone, ADayEndsOnTheSecondBeforeTheNextDayBegins) {
    const DayCase cases[] = {
        {"America/Santiago", QDate(2037, 4, 4), "2037-04-04T23:59:59-04:00"},   // 23:00 twice
        {"Africa/Cairo", QDate(2037, 10, 29), "2037-10-29T23:59:59+02:00"},     // 23:00 twice
        {"Asia/Tehran", QDate(2020, 9, 20), "2020-09-20T23:59:59+03:30"},       // 23:00 twice, a Sunday
        {"Asia/Qostanay", QDate(2024, 2, 29), "2024-02-29T23:59:59+05:00"},     // twice, no daylight flag
        {"America/Havana", QDate(2037, 10, 31), "2037-10-31T23:59:59-04:00"},   // the next midnight twice
        {"America/Argentina/Mendoza", QDate(2004, 9, 25), "2004-09-25T23:59:59-04:00"},  // next skipped
    };
    for (const DayCase& c : cases) {
        onEitherSide(c.zone, c.day, [&] { return localDayLastSecond(c.day); }, c.expected);
        if (c.day.dayOfWeek() == 7)
            onEitherSide(c.zone, c.day, [&] { return endOfWeek(QDateTime(c.day.addDays(-4), QTime(9, 0))); },
                         c.expected);
    }
}

TEST(LocalZone, ADayStepLandsOnTheDayReached) {
    struct StepCase {
        const char* zone;
        const char* from;
        int days;
        const char* expected;
    };
    const StepCase cases[] = {
        // The wall time is skipped on the day reached: moved by the jump, kept on the day.
        {"America/Argentina/Mendoza", "2004-09-19T00:30:00-04:00", 7, "2004-09-26T01:30:00-03:00"},
        {"America/Scoresbysund", "2037-03-21T23:30:00-02:00", 7, "2037-03-28T22:30:00-02:00"},
        {"America/Scoresbysund", "2037-04-04T23:30:00-01:00", -7, "2037-03-28T22:30:00-02:00"},
        // The wall time happens twice on the day reached: the first.
        {"America/Havana", "2037-10-25T00:30:00-04:00", 7, "2037-11-01T00:30:00-04:00"},
        {"Antarctica/Casey", "2020-03-01T01:00:00+11:00", 7, "2020-03-08T01:00:00+11:00"},
        {"Europe/Berlin", "2024-03-30T10:00:00+01:00", 1, "2024-03-31T10:00:00+02:00"},
    };
    for (const StepCase& c : cases) {
        const QDateTime from = shown(c.from);
        onEitherSide(c.zone, from.date().addDays(c.days), [&] { return addCalendarDays(from.toLocalTime(), c.days); },
                     c.expected);
        if (c.days == 7)
            onEitherSide(c.zone, from.date().addDays(7), [&] { return nextWeek(from.toLocalTime()); }, c.expected);
    }
}

TEST(LocalZone, AStoredTimeReadsAsTheInstantStored) {
    struct StoredCase {
        const char* zone;
        const char* stored;
        const char* expected;
    };
    const StoredCase cases[] = {
        // Repeated hours whose two sides carry the same daylight-saving flag.
        {"Europe/Moscow", "2014-10-25T22:00:00.000Z", "2014-10-26T01:00:00+03:00"},
        {"Europe/Moscow", "2014-10-25T21:30:00.000Z", "2014-10-26T01:30:00+04:00"},
        {"Asia/Qostanay", "2024-02-29T18:00:00.000Z", "2024-02-29T23:00:00+05:00"},
        {"Antarctica/Casey", "2020-03-07T16:30:00.000Z", "2020-03-08T00:30:00+08:00"},
        // Sides that differ in the flag, and a text with an offset.
        {"America/Havana", "2037-11-01T05:30:00.000Z", "2037-11-01T00:30:00-05:00"},
        {"America/Havana", "2037-11-01T00:30:00.000-04:00", "2037-11-01T00:30:00-04:00"},
        // Local wall time, as rows store it: the first of two, or a skipped time moved
        // by the jump and kept on its day.
        {"America/Havana", "2037-11-01T00:30:00.000", "2037-11-01T00:30:00-04:00"},
        {"Europe/Moscow", "2014-10-26T01:30:00.000", "2014-10-26T01:30:00+04:00"},
        {"America/Scoresbysund", "2037-03-28T23:30:00.000", "2037-03-28T22:30:00-02:00"},
    };
    for (const StoredCase& c : cases) {
        const QString stored = QLatin1String(c.stored);
        onEitherSide(c.zone, shown(c.expected).date(), [&] { return supaParseDateTime(stored).value_or(QDateTime()); },
                     c.expected);
    }
    // A time the wall clock alone does not name is written with its zone, so it reads
    // back as the same instant.
    onEitherSide("Europe/Moscow", QDate(2014, 10, 26),
                 [] {
                     const QString stored = QStringLiteral("2014-10-25T22:00:00.000Z");
                     return supaParseDateTime(supaDateTimeText(*supaParseDateTime(stored))).value_or(QDateTime());
                 },
                 "2014-10-26T01:00:00+03:00");
}

// With November on screen, a biweekly budget from 21 September: its period of 19
// October to 1 November holds the last hour before the clocks go back over midnight.
TEST(LocalZone, ABudgetPeriodHoldsItsLastDayWholly) {
    const QDateTime lastHour = shown("2037-11-01T00:59:59-04:00");
    const QDateTime november = shown("2037-11-10T12:00:00-05:00");
    onEitherSide("America/Havana", QDate(2037, 11, 1),
                 [&] {
                     const QDateTime month = firstofSelectedMonth(november.toLocalTime());
                     const BudgetPeriod period = currentBudgetPeriod(
                         QStringLiteral("biweekly"), stringToDate(QStringLiteral("2037-09-21")), lastHour.toLocalTime());
                     EXPECT_EQ(period.start.date(), QDate(2037, 10, 19));
                     EXPECT_LE(period.end, lastHour) << "the last day starts before its first hour ends";
                     EXPECT_EQ(period.end, month);
                     return period.end;
                 },
                 "2037-11-01T00:00:00-04:00");
}
