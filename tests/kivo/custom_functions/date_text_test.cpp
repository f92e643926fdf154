/*
 * Checks the ways dates become text and plain date text becomes a date: fixed forms of the current
 * time, parsing, patterns by language, and relative phrases. The fixed forms and the relative
 * phrases take the current time from the clock, not from an argument, so setNow has to come before
 * them.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/util/clock.h"
#include "zoned_clock_fixture.h"
#include "log_capture.h"

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), Qt::LocalTime);
}

}  // namespace

// Every case runs in a zone without daylight saving and in one with it.
using DateTextTest = ZonedClockTest;

INSTANTIATE_TEST_SUITE_P(Zones, DateTextTest, ::testing::Values("UTC", "Europe/Berlin"));

TEST_P(DateTextTest, FixedTextFormsOfNowAndOfBackendDates) {
    // The small second and millisecond values show the zero padding, to 05 and 007.
    setNow(at(2024, 1, 10, 23, 30, 5, 7));
    EXPECT_EQ(currentTimeEnglish(), QStringLiteral("2024-01-10, Wed"));
    EXPECT_EQ(currentTimeString(), QStringLiteral("2024-01-10T23-30-05.007"));

    EXPECT_EQ(stringToDate(QStringLiteral("2020-1-1")), at(2020, 1, 1));
    EXPECT_EQ(stringToDate(QStringLiteral("2024-03-31")), at(2024, 3, 31));
    EXPECT_EQ(stringToDate(QStringLiteral("2030-1-1"))->time(), QTime(0, 0));
    // Impossible dates are refused, not carried into the next month as calendarDate does, and a
    // time after the date is refused too.
    for (const char* bad : {"", "2024", "2024-02-30", "2024-13-01", "10/01/2024", "2024-01-10T00:00", "x-1-1"}) {
        // A new capture for each input, so a message logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(stringToDate(QString::fromLatin1(bad)), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(QStringLiteral("[dates]"))) << bad;
    }
}

TEST_P(DateTextTest, SkeletonsAndLiteralPatternsInTheAppLanguages) {
    // Late in the evening, so a slip into UTC would show the next day.
    const QDateTime date = at(2024, 1, 10, 23, 20);
    struct Case {
        const char* format;
        const char* locale;
        const char* text;
    };
    // A known skeleton is laid out in the language's own order: yMMMd gives "Jan 10, 2024" in
    // English and "10 ene 2024" in Spanish. Other strings are taken letter by letter, so "MMMd, y"
    // gives "Jan10" with no space. The skeleton jm puts a narrow no-break space before PM, while a
    // literal pattern keeps its ordinary space.
    const Case cases[] = {
        {"yMMMd", "en", "Jan 10, 2024"},
        {"MMMEd", "en", "Wed, Jan 10"},
        {"jm", "en", "11:20\u202fPM"},
        {"yMMMM", "en", "January 2024"},
        {"d/M/y", "en", "10/1/2024"},
        {"MMMd, y", "en", "Jan10, 2024"},
        {"d/M h:mm a", "en", "10/1 11:20 PM"},
        {"MMM yyyy", "en", "Jan 2024"},
        {"EEEEE", "en", "W"},
        {"yMMMd", "ja", "2024年1月10日"},
        {"yMMMd", "zh_Hans", "2024年1月10日"},
        {"MMMM", "fr", "janvier"},
        {"yMMMd", "es", "10 ene 2024"},
        {"EEEE", "id", "Rabu"},
        {"MMMMd", "ko", "1월 10일"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateTimeFormat(QString::fromUtf8(c.format), date, QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.text))
            << c.format << " " << c.locale;
    }
    // An absent date gives empty text, and the relative form must check for it as well before it
    // measures any distance.
    EXPECT_EQ(dateTimeFormat(QStringLiteral("yMMMd"), std::nullopt, QStringLiteral("en")), QString());
    EXPECT_EQ(dateTimeFormat(QStringLiteral("relative"), std::nullopt, QStringLiteral("en")), QString());
}

TEST_P(DateTextTest, RelativeTextsFromNow) {
    const QDateTime now = at(2024, 6, 15, 12);
    setNow(now);
    struct Case {
        QDateTime date;
        const char* locale;
        const char* text;
    };
    // The largest unit that fits is used and the rest dropped: 95 days are 3 months and 800 days
    // are 2 years. Weeks are not used, so 12 days stay days. The unknown locale xx falls back to
    // English, and en_short selects the abbreviated wording.
    const Case cases[] = {
        {now.addSecs(-10), "en", "now"},
        {now.addSecs(-60), "en", "1 minute ago"},
        {now.addSecs(-5 * 60), "en", "5 minutes ago"},
        {now.addSecs(-3 * 3600), "en", "3 hours ago"},
        {now.addDays(-1), "en", "1 day ago"},
        {now.addDays(-12), "en", "12 days ago"},
        {now.addDays(-95), "en", "3 months ago"},
        {now.addDays(-800), "en", "2 years ago"},
        {now.addDays(2), "en", "in 2 days"},
        {now.addSecs(-5 * 60), "xx", "5 minutes ago"},
        {now.addSecs(-5 * 60), "fr", "il y a 5 minutes"},
        {now.addSecs(-5 * 60), "en_short", "5 min. ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateTimeFormat(QStringLiteral("relative"), c.date, QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.text))
            << c.text;
    }
    // The exact wording is left open here. The count must appear, and the text must differ from
    // the English phrase that a language without its own texts would fall back to.
    for (const char* locale : {"vi", "zh_Hans", "zh_Hant", "es", "ja", "ko", "hi", "id"}) {
        const QString text = dateTimeFormat(QStringLiteral("relative"), now.addDays(-3), QString::fromLatin1(locale));
        EXPECT_TRUE(text.contains(u'3')) << locale << " " << text.toStdString();
        EXPECT_NE(text, QStringLiteral("3 days ago")) << locale;
    }
}
