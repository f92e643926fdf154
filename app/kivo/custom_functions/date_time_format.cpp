/*
 * Turns a date into display text through ICU. dateTimeFormat sends "relative" to relativeTimeText
 * and takes any other format to formatterFor, which keeps one formatter per locale and format in
 * each thread and has makeFormatter build the missing ones. The formatters write in GMT and
 * wallClockInstant feeds them local fields labelled as UTC, so the two must change together or the
 * printed hours shift.
 */
#include "kivo/custom_functions/date_time_format.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "kivo/custom_functions/icu_text.h"
#include "kivo/custom_functions/relative_time.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"

namespace {

// The named skeletons; any other format is a literal pattern.
bool isNamedSkeleton(const QString& format) {
    static const QSet<QString> skeletons = {
        "d",     "E",      "EEEE",  "LLL",   "LLLL",    "M",        "Md",     "MEd",    "MMM",
        "MMMd",  "MMMEd",  "MMMM",  "MMMMd", "MMMMEEEEd", "QQQ",    "QQQQ",   "y",      "yM",
        "yMd",   "yMEd",   "yMMM",  "yMMMd", "yMMMEd",  "yMMMM",    "yMMMMd", "yMMMMEEEEd", "yQQQ",
        "yQQQQ", "H",      "Hm",    "Hms",   "j",       "jm",       "jms",    "jmv",    "jmz",
        "jv",    "jz",     "m",     "ms",    "s",
    };
    return skeletons.contains(format);
}

// Dates are formatted by their local wall-clock fields, carried as if they were UTC
// and written in GMT, so ICU's own idea of the time zone never shifts a day.
UDate wallClockInstant(const QDateTime& date) {
    // 23:30 on 5 March in a UTC+7 zone becomes 23:30 UTC on 5 March, which GMT prints unchanged.
    return UDate(QDateTime(date.date(), date.time(), Qt::UTC).toMSecsSinceEpoch());
}

std::unique_ptr<icu::SimpleDateFormat> makeFormatter(const QString& format, const QString& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icuLocaleFor(locale);
    icu::UnicodeString pattern = toIcuText(format);
    if (isNamedSkeleton(format)) {
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icuLocale, status));
        if (U_FAILURE(status)) return nullptr;
        // A failure here stays in status, which ICU calls pass along, so the check after the
        // constructor catches it too.
        pattern = generator->getBestPattern(pattern, status);
    }
    auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, status);
    if (U_FAILURE(status)) return nullptr;
    // The formatter owns the zone it adopts, while getGMT returns a shared constant, hence the
    // clone.
    formatter->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    return formatter;
}

// Building a formatter reads locale data; pages format many dates with a few formats.
icu::SimpleDateFormat* formatterFor(const QString& format, const QString& locale) {
    thread_local QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> cache;
    // The separator keeps locale and format from running together into another pair's key.
    const QString key = locale + u'\x1f' + format;
    if (auto found = cache.constFind(key); found != cache.constEnd()) return found->get();
    std::shared_ptr<icu::SimpleDateFormat> formatter = makeFormatter(format, locale);
    if (!formatter) logLine(QStringLiteral("[dates]"), QStringLiteral("no date format \"%1\" for %2").arg(format, locale));
    // A null result is kept too, so a bad format is logged once per thread and not rebuilt for
    // every date.
    cache.insert(key, formatter);
    return formatter.get();
}

}  // namespace

QString dateTimeFormat(const QString& format, const std::optional<QDateTime>& date, const QString& locale) {
    if (!date || !date->isValid()) return {};
    if (format == u"relative") return relativeTimeText(*date, Clock::instance().now(), locale);
    icu::SimpleDateFormat* formatter = formatterFor(format, locale);
    if (!formatter) return {};
    icu::UnicodeString text;
    formatter->format(wallClockInstant(*date), text);
    return fromIcuText(text);
}
