#include "kivo/custom_functions/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

QString shortestNumberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits ("1.25e+01"), then laid out as decimal or exponent form;
    // in a character buffer, as exports write many numbers.
    char sci[32];
    char* sciEnd = std::to_chars(sci, sci + sizeof sci - 1, std::fabs(value), std::chars_format::scientific).ptr;
    *sciEnd = '\0';  // the exponent is read as a C string
    char* ePos = std::find(sci, sciEnd, 'e');
    char digits[24];
    int k = 0;
    for (const char* p = sci; p < ePos; ++p)
        if (*p != '.') digits[k++] = *p;
    const int exponent = std::atoi(ePos + 1);
    const int n = exponent + 1;  // position of the decimal point after the first digit

    char text[64];
    int length = 0;
    auto put = [&](char c) { text[length++] = c; };
    auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) put(digits[i]);
    };
    if (value < 0) put('-');
    if (k <= n && n <= 21) {
        putDigits(0, k);
        for (int i = k; i < n; ++i) put('0');
        put('.');
        put('0');
    } else if (0 < n && n <= 21) {
        putDigits(0, n);
        put('.');
        putDigits(n, k);
    } else if (-6 < n && n <= 0) {
        put('0');
        put('.');
        for (int i = 0; i < -n; ++i) put('0');
        putDigits(0, k);
    } else {
        putDigits(0, 1);
        if (k > 1) {
            put('.');
            putDigits(1, k);
        }
        const int e = n - 1;
        put('e');
        put(e < 0 ? '-' : '+');
        char* end = std::to_chars(text + length, text + sizeof text, std::abs(e)).ptr;
        length = int(end - text);
    }
    return QString::fromLatin1(text, length);
}
