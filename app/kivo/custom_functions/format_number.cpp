/*
 * Writes a number as text through ICU. formatNumber gets a formatter from formatterFor, which
 * keeps one per thread for each combination it has met and calls makeFormatter for new ones. The
 * text is then checked by showsZero, which decides whether a negative value needs a second pass
 * without its sign. When no formatter can be made or the text comes out empty, the value falls
 * back to doubleToParamText.
 */
#include "kivo/custom_functions/format_number.h"

#include <QHash>
#include <cmath>
#include <memory>
#include <unicode/compactdecimalformat.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>

#include "kivo/custom_functions/icu_text.h"
#include "kivo/nav/param_text_forms.h"
#include "kivo/util/log.h"

namespace {

std::unique_ptr<icu::NumberFormat> makeFormatter(FormatType type, DecimalType decimalType, const QString& pattern,
                                                 const QString& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale defaultLocale("en", "US");
    std::unique_ptr<icu::NumberFormat> formatter;
    switch (type) {
    case FormatType::decimal: {
        // automatic and enUsPattern both end up with en_US; the locale argument plays no part
        // here.
        const icu::Locale decimalLocale = decimalType == DecimalType::esPaPattern ? icu::Locale("es", "PA") : defaultLocale;
        formatter.reset(icu::NumberFormat::createInstance(decimalLocale, status));
        break;
    }
    case FormatType::percent: formatter.reset(icu::NumberFormat::createPercentInstance(defaultLocale, status)); break;
    case FormatType::scientific:
        formatter.reset(icu::NumberFormat::createScientificInstance(defaultLocale, status));
        break;
    case FormatType::compact:
        formatter.reset(icu::CompactDecimalFormat::createInstance(defaultLocale, UNUM_SHORT, status));
        break;
    case FormatType::compactLong:
        formatter.reset(icu::CompactDecimalFormat::createInstance(defaultLocale, UNUM_LONG, status));
        break;
    case FormatType::custom: {
        auto* symbols = new icu::DecimalFormatSymbols(icuLocaleFor(locale), status);
        formatter = std::make_unique<icu::DecimalFormat>(toIcuText(pattern), symbols, status);
        break;
    }
    }
    if (U_FAILURE(status) || !formatter) return nullptr;
    // ICU's default rounds halves to even: with pattern "0", 2.5 would give 2, where this gives 3,
    // and -2.5 gives -3.
    formatter->setRoundingMode(icu::NumberFormat::kRoundHalfUp);  // ICU's name for halves away from zero
    return formatter;
}

// Building a formatter loads locale data; one per kind, pattern and locale per thread.
icu::NumberFormat* formatterFor(FormatType type, DecimalType decimalType, const QString& pattern,
                                const QString& locale) {
    thread_local QHash<QString, std::shared_ptr<icu::NumberFormat>> cache;
    const bool custom = type == FormatType::custom;
    // Pattern and locale enter the key only for custom, the one kind that reads them, so the other
    // kinds share a formatter whatever the caller passes.
    const QString key = QString::number(int(type)) + u'\x1f' + QString::number(int(decimalType)) + u'\x1f' +
                        (custom ? pattern + u'\x1f' + locale : QString());
    if (auto found = cache.constFind(key); found != cache.constEnd()) return found->get();
    std::shared_ptr<icu::NumberFormat> formatter = makeFormatter(type, decimalType, pattern, locale);
    if (!formatter) logLine(QStringLiteral("[numbers]"), QStringLiteral("no number format \"%1\" for %2").arg(pattern, locale));
    cache.insert(key, formatter);
    return formatter.get();
}

// Whether a formatted number has no digit but zeros, as one that rounded to zero.
bool showsZero(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        // u_charDigitValue gives -1 for signs, separators and letters and also reads digits of
        // other scripts, so only a digit from 1 to 9 ends the search.
        if (u_charDigitValue(text.char32At(i)) > 0) return false;
    }
    // Text without digits, such as an infinity sign, also ends here, which is why the caller tests
    // isfinite first.
    return true;
}

}  // namespace

QString formatNumber(std::optional<double> value, FormatType formatType, DecimalType decimalType,
                     const QString& format, const QString& locale) {
    if (!value) return {};
    QString text;
    if (icu::NumberFormat* formatter = formatterFor(formatType, decimalType, format, locale)) {
        icu::UnicodeString out;
        formatter->format(*value, out);
        // ICU keeps the minus sign of a negative number that rounds to zero ("-0"); the
        // same text for the magnitude has none.
        if (std::isfinite(*value) && std::signbit(*value) && showsZero(out)) {
            // format appends, so the first text has to go: -0.4 with pattern "0" gives "-0", then
            // 0.4 gives "0".
            out.remove();
            formatter->format(-*value, out);
        }
        text = fromIcuText(out);
    }
    return text.isEmpty() ? doubleToParamText(*value) : text;
}
