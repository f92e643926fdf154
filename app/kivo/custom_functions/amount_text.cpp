#include "kivo/custom_functions/amount_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The exact stored value with two decimals, halves away from zero ("0.13" for 0.125,
// "1.00" for 1.005, which is stored just below 1.005). printf rounds the exact value
// correctly but sends exact halves to even, so those are done by hand.
QString twoDecimals(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const double twoHundredths = value * 200;
    const bool exactHalfCent = std::fabs(twoHundredths) < 9e15 && twoHundredths == std::nearbyint(twoHundredths) &&
                               std::fma(value, 200, -twoHundredths) == 0 && std::fmod(twoHundredths, 2) != 0;
    char buffer[400];
    if (exactHalfCent) {
        const long long halves = static_cast<long long>(twoHundredths);
        const long long cents = (halves + (halves > 0 ? 1 : -1)) / 2;
        const unsigned long long magnitude = static_cast<unsigned long long>(cents < 0 ? -cents : cents);
        std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
    }
    return QString::fromLatin1(buffer);
}

// Drops ".00", or else one trailing "0" of the decimals ("12.50" -> "12.5").
QString smartDecimal(double value) {
    QString text = twoDecimals(value);
    if (text.endsWith(QLatin1String(".00"))) {
        text.chop(3);
    } else if (text.endsWith(u'0') && text.contains(u'.')) {
        text.chop(1);
    }
    return text;
}

// The trimmed two-decimal text with its integer digits grouped in threes. With
// dotSeparator the point stays ".", as the amount field and its reader expect.
QString withGroupingAndDecimals(double value, bool dotSeparator) {
    const QString text = smartDecimal(value);
    const QChar separator = dotSeparator ? u'.' : u',';
    qsizetype point = text.indexOf(u'.');
    if (point < 0) point = text.size();
    const qsizetype digitsStart = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digitCount = point - digitsStart;
    QString grouped;
    grouped.reserve(text.size() + digitCount / 3);
    grouped += QStringView(text).left(digitsStart);
    for (qsizetype i = 0; i < digitCount; ++i) {
        const QChar c = text[digitsStart + i];
        grouped += c;
        const qsizetype remaining = digitCount - 1 - i;
        if (remaining > 0 && remaining % 3 == 0 && c.isDigit()) grouped += separator;
    }
    grouped += QStringView(text).mid(point);
    return grouped;
}

QString compactForm(double value) {
    if (value < 1e6) return smartDecimal(value / 1e3) + u'K';
    if (value < 1e9) return smartDecimal(value / 1e6) + u'M';
    if (value < 1e12) return smartDecimal(value / 1e9) + u'B';
    return smartDecimal(value / 1e12) + u'T';
}

}  // namespace

QString formatAmount(std::optional<double> amount, bool shortForm, const std::optional<QString>& symbol,
                     bool dotSeparator, bool currencyAfter) {
    const double value = amount.value_or(0);
    const QString number = shortForm ? compactForm(value) : withGroupingAndDecimals(value, dotSeparator);
    const QString currency = symbol.value_or(QStringLiteral("$"));
    if (currency.isEmpty()) return number;
    return currencyAfter ? number + currency : currency + number;
}

double parseFormattedAmount(const std::optional<QString>& text) {
    if (!text) return 0;
    QString cleaned = *text;
    cleaned.remove(u',').remove(u'-');
    cleaned = cleaned.trimmed();
    // Digits with at most one point; no exponents, signs, spaces or spelled-out numbers.
    qsizetype digits = 0, points = 0;
    for (const QChar c : cleaned) {
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.') {
            ++points;
        } else {
            return 0;
        }
    }
    if (digits == 0 || points > 1) return 0;
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}
