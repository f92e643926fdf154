#include "kivo/custom_functions/amount_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Number texts are built in a fixed buffer: formatAmount runs for every amount on
// every rebuild of a list, so it allocates only the text it returns.
struct NumberText {
    char chars[512];  // the widest double, grouped, with sign and decimals
    int size = 0;

    void append(char c) { chars[size++] = c; }
    void append(const char* text) {
        while (*text) append(*text++);
    }
    bool endsWith(const char* tail) const {
        const int n = int(std::strlen(tail));
        return size >= n && std::memcmp(chars + size - n, tail, n) == 0;
    }
    QLatin1String view() const { return QLatin1String(chars, size); }
};

void appendCents(NumberText& out, bool negative, unsigned long long cents) {
    // An amount that rounds to zero has no sign, whichever side it came from.
    if (negative && cents > 0) out.append('-');
    char digits[24];
    int n = 0;
    unsigned long long whole = cents / 100;
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (n > 0) out.append(digits[--n]);
    out.append('.');
    out.append(char('0' + cents / 10 % 10));
    out.append(char('0' + cents % 10));
}

// The exact stored value with two decimals, halves away from zero ("0.13" for 0.125,
// "1.00" for 1.005, which is stored just below 1.005).
void twoDecimals(double value, NumberText& out) {
    if (std::isnan(value)) return out.append("NaN");
    if (std::isinf(value)) return out.append(value > 0 ? "Infinity" : "-Infinity");
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    constexpr double k2Pow45 = 35184372088832.0, k2Pow53 = 9007199254740992.0;
    if (magnitude < k2Pow45) {
        // The product is rounded once, and fma gives its exact distance from the
        // nearest whole cent; only values within a hair of a half cent need more care.
        const double cents = std::round(magnitude * 100);
        if (std::fabs(std::fma(magnitude, 100, -cents)) < 0.4999) {
            return appendCents(out, negative, static_cast<unsigned long long>(cents));
        }
        const double halves = magnitude * 200;
        if (halves == std::nearbyint(halves) && std::fma(magnitude, 200, -halves) == 0 && std::fmod(halves, 2) != 0) {
            // An exact half cent goes away from zero.
            return appendCents(out, negative, (static_cast<unsigned long long>(halves) + 1) / 2);
        }
    } else if (magnitude < k2Pow53) {
        // Here the fraction has at most seven bits, so its cents are exact.
        const double whole = std::trunc(magnitude);
        const double fractionCents = (magnitude - whole) * 100;
        return appendCents(out, negative,
                           static_cast<unsigned long long>(whole) * 100 +
                               static_cast<unsigned long long>(std::floor(fractionCents + 0.5)));
    }
    // printf rounds the exact value correctly; exact halves were handled above. A
    // negative amount that rounds to zero loses its sign, as in appendCents.
    out.size = std::snprintf(out.chars, sizeof out.chars, "%.2f", value);
    if (out.size == 5 && out.endsWith("-0.00")) out.size = std::snprintf(out.chars, sizeof out.chars, "0.00");
}

// Drops ".00", or else one trailing "0" of the decimals ("12.50" -> "12.5").
void smartDecimal(double value, NumberText& out) {
    twoDecimals(value, out);
    if (out.endsWith(".00")) {
        out.size -= 3;
    } else if (out.endsWith("0") && std::memchr(out.chars, '.', out.size)) {
        out.size -= 1;
    }
}

// The trimmed two-decimal text with its integer digits grouped in threes. A dot that
// groups thousands makes the decimal point a comma ("1.234.567,89"), as the languages
// that group so write it; the amount fields keep their own form.
void withGroupingAndDecimals(double value, bool dotSeparator, NumberText& out) {
    NumberText plain;
    smartDecimal(value, plain);
    const char separator = dotSeparator ? '.' : ',';
    const char decimalPoint = dotSeparator ? ',' : '.';
    const char* point = static_cast<const char*>(std::memchr(plain.chars, '.', plain.size));
    const int pointAt = point ? int(point - plain.chars) : plain.size;
    const int digitsStart = plain.size > 0 && plain.chars[0] == '-' ? 1 : 0;
    const int digitCount = pointAt - digitsStart;
    if (digitsStart) out.append('-');
    for (int i = 0; i < digitCount; ++i) {
        const char c = plain.chars[digitsStart + i];
        out.append(c);
        const int remaining = digitCount - 1 - i;
        if (remaining > 0 && remaining % 3 == 0 && c >= '0' && c <= '9') out.append(separator);
    }
    if (pointAt < plain.size) out.append(decimalPoint);
    for (int i = pointAt + 1; i < plain.size; ++i) out.append(plain.chars[i]);
}

void compactForm(double value, NumberText& out) {
    const char* suffix = "T";
    double divisor = 1e12;
    if (value < 1e6) {
        suffix = "K", divisor = 1e3;
    } else if (value < 1e9) {
        suffix = "M", divisor = 1e6;
    } else if (value < 1e12) {
        suffix = "B", divisor = 1e9;
    }
    smartDecimal(value / divisor, out);
    out.append(suffix);
}

}  // namespace

QString formatAmount(std::optional<double> amount, bool shortForm, const std::optional<QString>& symbol,
                     bool dotSeparator, bool currencyAfter) {
    const double value = amount.value_or(0);
    NumberText number;
    if (shortForm) {
        compactForm(value, number);
    } else {
        withGroupingAndDecimals(value, dotSeparator, number);
    }
    static const QString dollar = QStringLiteral("$");
    const QString& currency = symbol ? *symbol : dollar;
    QString text;
    text.reserve(number.size + currency.size());
    if (!currencyAfter) text += currency;
    text += number.view();
    if (currencyAfter) text += currency;
    return text;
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
