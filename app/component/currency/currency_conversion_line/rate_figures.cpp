/*
 * Formats numbers independently of the locale by rounding first and then splitting the result into
 * whole and decimal digits; the public functions differ only in how many decimals they keep.
 */
#include "component/currency/currency_conversion_line/rate_figures.h"

#include <cmath>

namespace {

QString grouped(double value, int maxDecimals) {
    const double scale = std::pow(10.0, maxDecimals);
    const double scaled = std::round(std::abs(value) * scale);  // halves away from zero
    // Splitting after rounding lets a carry reach the whole part: 1.99996 at four decimals scales
    // to 20000 and gives "2".
    const double whole = std::floor(scaled / scale);
    long long fraction = llround(scaled - whole * scale);
    QString digits = QString::number(whole, 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    // Padding restores leading zeros: 1.05 leaves a fraction of 500, which becomes "0500" and then
    // "05".
    QString decimals = fraction > 0 ? QString::number(fraction).rightJustified(maxDecimals, QLatin1Char('0')) : QString();
    while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    QString text = decimals.isEmpty() ? digits : digits + QLatin1Char('.') + decimals;
    // A negative value that rounds to zero gets no minus sign.
    if (value < 0 && scaled > 0) text.prepend(QLatin1Char('-'));
    return text;
}

}  // namespace

QString formatRateFigure(double value) { return grouped(value, 4); }

QString formatAmountFigure(double value) { return grouped(value, 2); }
