/*
 * Turns database cells into calendar days and plain numbers, parsing the usual date forms digit by
 * digit. wallClockDay takes the written date as it stands, zonelessDay accepts it only from text
 * without a zone, and localDay converts an instant to the day in the local zone. For that,
 * localDay compares the instant with local midnights kept in midnights_, and turns to the general
 * parser for other forms. Unreadable cells give no value, except in numberOf and isTrue, which
 * answer 0 and false.
 */
#include "services/rewards/row_days.h"

#include <QDateTime>
#include <QJsonValue>

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/local_day_start.h"

namespace {

// The number of `count` digits at `at`, or -1.
int digitsAt(const QString& text, qsizetype at, int count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        // Only ASCII digits count; signs and spaces give -1, so a negative result always means
        // failure.
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

std::optional<QDate> dateAtStart(const QString& text) {
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    // Two digits at place 8 prove a length of at least ten, so text[4] and text[7] exist. Keep the
    // digit tests ahead of them.
    if (year < 0 || month < 0 || day < 0 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Milliseconds since 1970 of "YYYY-MM-DDTHH:MM:SS[.fff...](Z|±HH[:MM])"; none for any other form.
std::optional<qint64> instantMs(const QString& text) {
    const std::optional<QDate> date = dateAtStart(text);
    if (!date || text.size() < 19 || (text[10] != u'T' && text[10] != u' ')) return std::nullopt;
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    if (hour < 0 || minute < 0 || second < 0) return std::nullopt;
    qsizetype at = 19;
    int millis = 0;
    if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
        int place = 100;
        // place runs 100, 10, 1 and then 0, so ".12" gives 120 and ".1234567" gives 123: digits
        // past the third are read over without effect.
        for (++at; at < text.size() && text[at].isDigit(); ++at, place /= 10) millis += place * (text[at].unicode() - u'0');
    }
    if (at >= text.size()) return std::nullopt;  // no zone: not an instant
    int offsetSeconds = 0;
    if (text[at] == u'+' || text[at] == u'-') {
        const int hours = digitsAt(text, at + 1, 2);
        // "+05:30" has its minutes after the colon, "+0530" directly after the hours, and "+05"
        // has none and counts as 0 minutes.
        const qsizetype minutesAt = at + 3 < text.size() && text[at + 3] == u':' ? at + 4 : at + 3;
        const int minutes = minutesAt < text.size() ? digitsAt(text, minutesAt, 2) : 0;
        if (hours < 0 || minutes < 0) return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (text[at] == u'-' ? -1 : 1);
    } else if (text[at] != u'Z' && text[at] != u'z') {
        return std::nullopt;
    }
    const qint64 days = date->toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    // The offset is subtracted to reach UTC: 12:00:00+02:00 becomes 10:00:00.
    const qint64 seconds = days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
    return seconds * 1000 + millis;
}

}  // namespace

// Text and null cells give 0; use wholeNumberOf where a missing number must be told from zero.
double numberOf(const SqlValue& value) {
    if (const double* d = std::get_if<double>(&value)) return *d;
    if (const qint64* i = std::get_if<qint64>(&value)) return double(*i);
    return 0;
}

std::optional<qint64> wholeNumberOf(const SqlValue& value) {
    if (const qint64* i = std::get_if<qint64>(&value)) return *i;
    // The conversion cuts toward zero, so 2.9 gives 2.
    if (const double* d = std::get_if<double>(&value)) return qint64(*d);
    return std::nullopt;
}

// "2025-03-04T23:30:00-05:00" gives 4 March, whatever the zone says.
std::optional<QDate> RowDays::wallClockDay(const SqlValue& value) {
    const QString* text = std::get_if<QString>(&value);
    return text ? dateAtStart(*text) : std::nullopt;
}

std::optional<QDate> RowDays::zonelessDay(const SqlValue& value) {
    const QString* text = std::get_if<QString>(&value);
    const std::optional<QDate> date = text ? dateAtStart(*text) : std::nullopt;
    // A cell that is not text leaves date empty and returns here, so the dereferences below are
    // reached only with a real string.
    if (!date || text->size() == 10) return date;
    if (text->size() < 16 || ((*text)[10] != u'T' && (*text)[10] != u' ') || (*text)[13] != u':') return std::nullopt;
    const int hour = digitsAt(*text, 11, 2), minute = digitsAt(*text, 14, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    qsizetype at = 16;
    if (at < text->size()) {
        // After the minutes only a colon may follow, so "2025-03-04T10:15Z" is refused.
        const int second = (*text)[at] == u':' ? digitsAt(*text, 17, 2) : -1;
        if (second < 0 || second > 59) return std::nullopt;
        at = 19;
        if (at < text->size() && ((*text)[at] == u'.' || (*text)[at] == u',')) {
            if (++at == text->size()) return std::nullopt;
            while (at < text->size() && (*text)[at].isDigit()) ++at;
        }
    }
    // Anything left over, such as "Z" or "+02:00" after the seconds, means the text is not
    // zoneless and gives no day.
    return at == text->size() ? date : std::nullopt;
}

// Accepts a bool, an integer or a JSON value; other kinds, a double among them, count as false.
bool RowDays::isTrue(const SqlValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const qint64* i = std::get_if<qint64>(&value)) return *i != 0;
    if (const QJsonValue* j = std::get_if<QJsonValue>(&value)) return j->toBool();
    return false;
}

// Each day's start is computed once and kept under its Julian day number, so rows that share days
// reuse it.
qint64 RowDays::midnightMs(const QDate& day) {
    auto found = midnights_.constFind(day.toJulianDay());
    if (found == midnights_.constEnd())
        found = midnights_.insert(day.toJulianDay(), localDayStart(day).toMSecsSinceEpoch());
    return *found;
}

std::optional<QDate> RowDays::localDay(const SqlValue& value) {
    const QString* text = std::get_if<QString>(&value);
    if (!text) return std::nullopt;
    const std::optional<qint64> ms = instantMs(*text);
    if (!ms) {
        // Another form: read the slow, general way.
        const std::optional<QDateTime> parsed = supaParseDateTime(*text);
        return parsed ? std::optional(parsed->toLocalTime().date()) : std::nullopt;
    }
    // The local day is the UTC day or one of its neighbours.
    const QDate utcDay = QDate(1970, 1, 1).addDays(*ms >= 0 ? *ms / 86400000 : (*ms - 86399999) / 86400000);
    // Before 1970 the division above rounds down, so -1 ms falls on 31 December 1969. At UTC+2,
    // 2025-03-04T23:30:00Z lies past the local midnight of the 5th (22:00Z), so the third try
    // matches. Comparing with real midnights also handles days of 23 or 25 hours.
    for (const QDate& day : {utcDay.addDays(-1), utcDay, utcDay.addDays(1)}) {
        if (midnightMs(day) <= *ms && *ms < midnightMs(day.addDays(1))) return day;
    }
    return std::nullopt;
}
