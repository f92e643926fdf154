/*
 * Computes the ring chart without drawing it: layout() turns amounts into sections with angles,
 * colours and radii, and the other functions find a section under a point, place texts and badges,
 * or name the chart. Angles are in degrees, clockwise from the right, and points are relative to
 * the centre.
 */
#include "kivo/charts/pie_chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PieChartGeometry {

QColor sectionColor(int position) {
    static const QRgb palette[] = {0xFF74BFE9, 0xFFF3C6F3, 0xFFC6F2CF, 0xFFFFE0BD, 0xFFFFC1C1,
                                   0xFFCBF2F8, 0xFFC6DFFF, 0xFFDAF8D8, 0xFFFFF5BD};
    QColor color = QColor::fromRgba(palette[position % 9]);
    if (position >= 9) {
        // Position 9 reuses the first colour at 0.9 opacity; the lowest value, 0.6, is reached at
        // position 36.
        const double fade = std::clamp(1.0 - 0.1 * position / 9.0, 0.6, 1.0);
        color.setAlpha(int(255 * fade));
    }
    return color;
}

PieLayout layout(const QList<PieInput>& inputs, std::optional<int> touched) {
    PieLayout result;
    QList<PieSection> kept;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const double amount = inputs[i].amount.value_or(0);
        // One infinite or NaN amount would spoil the total and with it each angle.
        if (!std::isfinite(amount) || amount <= 0) continue;
        PieSection s;
        s.sourceIndex = int(i);
        s.title = inputs[i].title;
        s.icon = inputs[i].icon;
        s.amount = amount;
        kept.append(s);
        result.total += amount;
    }
    if (kept.isEmpty() || result.total <= 0) return PieLayout{};
    double angle = 0;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        PieSection& s = kept[i];
        s.startAngle = angle;
        // Amounts 30 and 10 get 270 and 90 degrees, the second starting at 270.
        s.sweepAngle = 360.0 * s.amount / result.total;
        angle += s.sweepAngle;
        s.color = sectionColor(int(i));
        // touched counts kept sections, not inputs; sourceIndex leads back to the input.
        s.radius = touched == int(i) ? kSelectedRadius : kRadius;
        s.showsBadge = s.amount / result.total * 100 >= kBadgeMinPercent;
    }
    result.sections = std::move(kept);
    result.gap = result.sections.size() == 1 ? 0 : kGap;
    return result;
}

std::optional<int> sectionAt(const PieLayout& layout, QPointF fromCentre) {
    const double distance = std::hypot(fromCentre.x(), fromCentre.y());
    if (distance < kHoleRadius) return std::nullopt;
    // Clockwise on screen: y grows downwards.
    double angle = std::atan2(fromCentre.y(), fromCentre.x()) * 180 / std::numbers::pi;
    // atan2 gives negative angles for the upper half: straight up is -90 and becomes 270, matching
    // startAngle.
    if (angle < 0) angle += 360;
    for (qsizetype i = 0; i < layout.sections.size(); ++i) {
        const PieSection& s = layout.sections[i];
        if (angle >= s.startAngle && angle < s.startAngle + s.sweepAngle) {
            // The outer limit depends on the section found: 120 normally, 130 for the selected
            // one.
            return distance <= kHoleRadius + s.radius ? std::optional<int>(int(i)) : std::nullopt;
        }
    }
    return std::nullopt;
}

QPointF sectionAnchor(const PieSection& section, double share) {
    const double middle = (section.startAngle + section.sweepAngle / 2) * std::numbers::pi / 180;
    // With radius 80, a share of 0.6 gives 88, inside the ring, and 1.1 gives 128, just beyond its
    // edge at 120.
    const double distance = kHoleRadius + section.radius * share;
    return {std::cos(middle) * distance, std::sin(middle) * distance};
}

QString selectedTitle(const QString& title, const QString& symbol, double amount) {
    return title + QLatin1Char('\n') + symbol + QString::number(std::llround(amount));
}

QString identity(const PieLayout& layout) {
    // Only the count and the total matter, so reordered amounts can keep the identity. 17 digits
    // tell any two different totals apart.
    return QStringLiteral("pie_%1_%2").arg(layout.sections.size()).arg(QString::number(layout.total, 'g', 17));
}

}  // namespace PieChartGeometry
