#include "kivo/nav/param_text_forms.h"

#include <QDebug>
#include <cmath>
#include <cstdlib>

namespace {

// The widest instant the app accepts: 100,000,000 days either side of 1970.
constexpr qint64 kMaxEpochMs = 8'640'000'000'000'000LL;

bool isSignedDecimal(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return false;
    }
    return true;
}

}  // namespace

QString intToParamText(qint64 value) { return QString::number(value); }

std::optional<qint64> intFromParamText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!isSignedDecimal(trimmed)) return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString doubleToParamText(double value) {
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

std::optional<double> doubleFromParamText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == u"NaN") return std::nan("");
    if (trimmed == u"Infinity" || trimmed == u"+Infinity") return HUGE_VAL;
    if (trimmed == u"-Infinity") return -HUGE_VAL;
    // Only plain decimal and exponent forms: no "inf"/"nan" spellings, no hex.
    for (const QChar c : trimmed) {
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok) {
        // toDouble refuses overflow; the text is still a number, read as infinity.
        const QByteArray latin = trimmed.toLatin1();
        char* end = nullptr;
        const double fallback = std::strtod(latin.constData(), &end);
        if (latin.isEmpty() || end != latin.constData() + latin.size()) return std::nullopt;
        return fallback;
    }
    return value;
}

QString boolToParamText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

bool boolFromParamText(const QString& text) { return text == u"true"; }

QString dateTimeToParamText(const QDateTime& value) { return QString::number(value.toMSecsSinceEpoch()); }

std::optional<QDateTime> dateTimeFromParamText(const QString& text) {
    const std::optional<qint64> ms = intFromParamText(text);
    if (!ms) return std::nullopt;
    if (*ms > kMaxEpochMs || *ms < -kMaxEpochMs) {
        logParamDeserializeError(QStringLiteral("instant out of range: ") + text);
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
}

void logParamSerializeError(const QString& error) {
    qDebug().noquote() << QStringLiteral("Error serializing parameter: ") + error;
}

void logParamDeserializeError(const QString& error) {
    qDebug().noquote() << QStringLiteral("Error deserializing parameter: ") + error;
}
