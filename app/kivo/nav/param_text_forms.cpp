/*
 * Converts single values to and from their query texts and writes the debug lines for values that
 * fail. A date-time travels as an integer, so its reader goes through the integer reader and then
 * checks the range. The number readers trim their text first; the boolean reader takes it as it
 * stands.
 */
#include "kivo/nav/param_text_forms.h"

#include "kivo/custom_functions/number_text.h"

#include <QDebug>
#include <cmath>
#include <cstdlib>

namespace {

// The widest instant the app accepts: 100,000,000 days either side of 1970.
constexpr qint64 kMaxEpochMs = 8'640'000'000'000'000LL;

bool isSignedDecimal(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    // Stops both an empty text and a lone sign.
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
    // The digits may still exceed 64 bits: 9223372036854775808 is one past the largest qint64 and
    // gives none.
    if (!ok) return std::nullopt;
    return value;
}

QString doubleToParamText(double value) { return shortestNumberText(value); }

std::optional<double> doubleFromParamText(const QString& text) {
    const QString trimmed = text.trimmed();
    // These words must be matched before the character check, which would refuse their letters.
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
        // The whole text must be consumed: "1e999" is and gives infinity, while "1-2" stops after
        // the 1 and gives none.
        if (latin.isEmpty() || end != latin.constData() + latin.size()) return std::nullopt;
        return fallback;
    }
    return value;
}

QString boolToParamText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

bool boolFromParamText(const QString& text) { return text == u"true"; }

// Validity is not checked here; the QDateTime codec throws for an invalid value before calling
// this.
QString dateTimeToParamText(const QDateTime& value) { return QString::number(value.toMSecsSinceEpoch()); }

std::optional<QDateTime> dateTimeFromParamText(const QString& text) {
    const std::optional<qint64> ms = intFromParamText(text);
    if (!ms) return std::nullopt;
    // The limits themselves pass; one millisecond beyond either is refused.
    if (*ms > kMaxEpochMs || *ms < -kMaxEpochMs) {
        logParamDeserializeError(QStringLiteral("instant out of range: ") + text);
        return std::nullopt;
    }
    // Only the instant travels, so the result is shown in the reading process's own time zone, not
    // the writer's.
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
}

void logParamSerializeError(const QString& error) {
    // Without noquote, qDebug would print the text in quotes with its special characters escaped.
    qDebug().noquote() << QStringLiteral("Error serializing parameter: ") + error;
}

void logParamDeserializeError(const QString& error) {
    qDebug().noquote() << QStringLiteral("Error deserializing parameter: ") + error;
}
