/*
 * Formats amounts as text and picks colours for the dark or light appearance. The sign and symbol
 * are put in front of a magnitude, so the number helper expects a value that is not negative.
 */
#include "widget_extension/summary/summary_format.h"

#include <QLocale>
#include <cmath>

namespace {

QColor pick(WidgetAppearance a, QColor dark, QColor light) { return a == WidgetAppearance::Dark ? dark : light; }

// Beyond this, hundredths no longer fit a double exactly: the whole number alone.
constexpr double kLargestWithCents = 1e13;

QString numberText(double magnitude) {
    static const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    if (!std::isfinite(magnitude)) return QStringLiteral("0");
    // This also keeps the multiplication by 100 below well inside the qint64 range.
    if (magnitude >= kLargestWithCents) return enUS.toString(std::nearbyint(magnitude), 'f', 0);
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const auto cents = qint64(std::nearbyint(magnitude * 100));
    // Rounding to whole cents before splitting lets a carry reach the units: 1.999 becomes 200
    // cents and prints "2", not "1.100".
    QString text = enUS.toString(cents / 100);
    const int fraction = int(cents % 100);
    if (fraction != 0) {
        // Padding to two digits keeps 1234.05 as ".05". For 1234.5 the fraction 50 loses its last
        // zero and gives ".5". One chop is enough, because a fraction of 0 never gets here.
        QString decimals = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (decimals.endsWith(u'0')) decimals.chop(1);
        text += u'.' + decimals;
    }
    return text;
}

}  // namespace

QString formatSummaryAmount(double amount, const QString& symbol) {
    return (amount < 0 ? QStringLiteral("-") : QString()) + symbol + numberText(std::fabs(amount));
}

namespace SummaryColors {

QColor tertiaryText(WidgetAppearance a) {
    return pick(a, QColor::fromRgbF(0.64f, 0.64f, 0.66f), QColor::fromRgbF(0.6f, 0.6f, 0.6f));
}
QColor divider(WidgetAppearance a) {
    return pick(a, QColor::fromRgbF(0.28f, 0.28f, 0.3f), QColor::fromRgbF(0.88f, 0.88f, 0.88f));
}
// Income is green and expense red in both appearances, with the lighter shade for dark.
QColor income(WidgetAppearance a) {
    return pick(a, QColor::fromRgbF(0.42f, 0.85f, 0.44f), QColor::fromRgbF(0.3f, 0.69f, 0.31f));
}
QColor expense(WidgetAppearance a) {
    return pick(a, QColor::fromRgbF(1.0f, 0.45f, 0.39f), QColor::fromRgbF(0.96f, 0.26f, 0.21f));
}

}  // namespace SummaryColors
