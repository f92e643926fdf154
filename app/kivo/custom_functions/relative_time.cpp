/*
 * Puts the distance between two moments into words with ICU. The size of the distance picks a
 * rounded quantity and a unit, its sign picks past or future wording, and the locale key picks a
 * formatter from a per-thread cache. The result is an empty string when the formatter cannot be
 * built or the formatting fails.
 */
#include "kivo/custom_functions/relative_time.h"

#include <QHash>
#include <cmath>
#include <algorithm>
#include <memory>
#include <optional>
#include <unicode/reldatefmt.h>

#include "kivo/custom_functions/icu_text.h"

namespace {

struct MessageSet {
    const char* locale;
    UDateRelativeDateTimeFormatterStyle style;
};

// The registered message sets; every other key falls back to English.
const QHash<QString, MessageSet>& messageSets() {
    static const QHash<QString, MessageSet> sets = {
        {QStringLiteral("en"), {"en", UDAT_STYLE_LONG}},
        {QStringLiteral("en_short"), {"en", UDAT_STYLE_SHORT}},
        {QStringLiteral("vi"), {"vi", UDAT_STYLE_LONG}},
        {QStringLiteral("vi_short"), {"vi", UDAT_STYLE_SHORT}},
        {QStringLiteral("zh_Hans"), {"zh_Hans", UDAT_STYLE_LONG}},
        {QStringLiteral("es"), {"es", UDAT_STYLE_LONG}},
        {QStringLiteral("es_short"), {"es", UDAT_STYLE_SHORT}},
        {QStringLiteral("ja"), {"ja", UDAT_STYLE_LONG}},
        {QStringLiteral("ko"), {"ko", UDAT_STYLE_LONG}},
        {QStringLiteral("hi"), {"hi", UDAT_STYLE_LONG}},
        {QStringLiteral("hi_short"), {"hi", UDAT_STYLE_SHORT}},
        {QStringLiteral("fr"), {"fr", UDAT_STYLE_LONG}},
        {QStringLiteral("fr_short"), {"fr", UDAT_STYLE_SHORT}},
        {QStringLiteral("zh_Hant"), {"zh_Hant", UDAT_STYLE_LONG}},
        {QStringLiteral("id"), {"id", UDAT_STYLE_LONG}},
        {QStringLiteral("id_short"), {"id", UDAT_STYLE_SHORT}},
    };
    return sets;
}

// Building a formatter loads locale data, so each set's formatter is made once per thread.
icu::RelativeDateTimeFormatter* formatterFor(const QString& key) {
    // The cache owns the formatters, so a caller must not delete the pointer it gets. Being per
    // thread, the cache needs no lock.
    thread_local QHash<QString, std::shared_ptr<icu::RelativeDateTimeFormatter>> cache;
    // Unknown keys are turned into "en" before the cache is asked, so they share one entry instead
    // of adding their own.
    const QString setKey = messageSets().contains(key) ? key : QStringLiteral("en");
    if (auto found = cache.constFind(setKey); found != cache.constEnd()) return found->get();
    const MessageSet set = messageSets().value(setKey);
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_shared<icu::RelativeDateTimeFormatter>(
        icu::Locale::createFromName(set.locale), nullptr, set.style, UDISPCTX_CAPITALIZATION_NONE, status);
    // A failed build is cached as null as well, so this thread does not try it again and later
    // calls for the set return null.
    if (U_FAILURE(status)) formatter.reset();
    cache.insert(setKey, formatter);
    return formatter.get();
}

struct Span {
    double quantity;
    UDateRelativeUnit unit;
};

// Rounds an elapsed time the way people say it: under 45 seconds is "now", under
// 90 seconds one minute, under 45 minutes in minutes, and so on up to years.
std::optional<Span> spanOf(double seconds) {
    const double minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (seconds < 45) return std::nullopt;
    if (seconds < 90) return Span{1, UDAT_RELATIVE_MINUTES};
    // The 90-second step joins up with the rounding here: 90 seconds are 1.5 minutes, which rounds
    // to 2, so one minute is followed by two.
    if (minutes < 45) return Span{std::round(minutes), UDAT_RELATIVE_MINUTES};
    if (minutes < 90) return Span{1, UDAT_RELATIVE_HOURS};
    if (hours < 24) return Span{std::round(hours), UDAT_RELATIVE_HOURS};
    if (hours < 48) return Span{1, UDAT_RELATIVE_DAYS};
    if (days < 30) return Span{std::round(days), UDAT_RELATIVE_DAYS};
    // Without this step 45 days would give 45 / 30 = 1.5 and round to two months.
    if (days < 60) return Span{1, UDAT_RELATIVE_MONTHS};
    // Months are counted as 30 days, so 364 days give 12.13 and read as 12 months.
    if (days < 365) return Span{std::round(days / 30), UDAT_RELATIVE_MONTHS};
    const double years = std::round(days / 365);
    return Span{std::max(1.0, years), UDAT_RELATIVE_YEARS};
}

}  // namespace

QString relativeTimeText(const QDateTime& moment, const QDateTime& now, const QString& localeKey) {
    icu::RelativeDateTimeFormatter* formatter = formatterFor(localeKey);
    if (!formatter) return {};
    // Positive when the moment lies before now. For an invalid date msecsTo returns 0, which reads
    // as "now".
    const double elapsedSeconds = double(moment.msecsTo(now)) / 1000;
    const std::optional<Span> span = spanOf(std::fabs(elapsedSeconds));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    if (!span) {
        formatter->format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status);
    } else {
        // 100 minutes ago is 6000 seconds or 1.67 hours, so it arrives here as 2 hours with the
        // past direction.
        const UDateDirection direction = elapsedSeconds >= 0 ? UDAT_DIRECTION_LAST : UDAT_DIRECTION_NEXT;
        formatter->format(span->quantity, direction, span->unit, text, status);
    }
    return U_FAILURE(status) ? QString() : fromIcuText(text);
}
