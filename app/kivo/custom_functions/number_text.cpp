#include "kivo/custom_functions/number_text.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

QString shortestNumberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits, then laid out as decimal or exponent form.
    const QString sci = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    const qsizetype ePos = sci.indexOf(u'e');
    QString digits = sci.left(ePos);
    digits.remove(u'.');
    const int exponent = sci.mid(ePos + 1).toInt();
    const int k = int(digits.size());
    const int n = exponent + 1;  // position of the decimal point after the first digit

    QString text;
    if (k <= n && n <= 21) {
        text = digits + QString(n - k, u'0') + QStringLiteral(".0");
    } else if (0 < n && n <= 21) {
        text = digits.left(n) + u'.' + digits.mid(n);
    } else if (-6 < n && n <= 0) {
        text = QStringLiteral("0.") + QString(-n, u'0') + digits;
    } else {
        const QString mantissa = k == 1 ? digits : digits.left(1) + u'.' + digits.mid(1);
        const int e = n - 1;
        text = mantissa + u'e' + (e < 0 ? u'-' : u'+') + QString::number(std::abs(e));
    }
    return value < 0 ? u'-' + text : text;
}
