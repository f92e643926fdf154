/*
 * Computes bar, label and hit rectangles from the item's size alone, without state, so painting
 * and hit testing agree as long as both pass the same size, count and axis top. Every rectangle
 * builds on barCentre and valueY.
 */
#include "kivo/charts/bar_chart_geometry.h"

#include <algorithm>

namespace BarChartGeometry {

namespace {

double barCentre(QSizeF size, int count, int index) {
    const double bar = barWidth(count);
    // Five bars in a width of 290 leave (290 - 110) / 6 = 30 per space, so bar 1 is centred at 60
    // + 33 = 93. Bars that do not fit get no space and run past the right edge.
    const double space = std::max(0.0, (size.width() - count * bar) / (count + 1));
    return space * (index + 1) + bar * (index + 0.5);
}

}  // namespace

double barWidth(int count) { return count <= 6 ? 22 : 12; }

double axisTop(const QList<double>& values, std::optional<double> average) {
    double highest = average.value_or(0);
    for (double v : values) highest = std::max(highest, v);
    // Never 0, because valueY divides by it.
    return highest <= 0 ? 1 : highest * 1.15;
}

double plotHeight(QSizeF size) { return std::max(0.0, size.height() - kLabelHeight); }

double valueY(QSizeF size, double value, double top) {
    const double h = plotHeight(size);
    // y grows downwards: the axis top lies at 0 and value 0 at the plot's foot.
    return h - h * std::clamp(value / top, 0.0, 1.0);
}

QRectF barRect(QSizeF size, int count, int index, double value, double top) {
    const double bar = barWidth(count);
    const double y = valueY(size, value, top);
    return {barCentre(size, count, index) - bar / 2, y, bar, plotHeight(size) - y};
}

QRectF labelRect(QSizeF size, int count, int index) {
    const double slot = count > 0 ? size.width() / count : size.width();
    const double centre = barCentre(size, count, index);
    return {centre - slot / 2, plotHeight(size), slot, kLabelHeight};
}

std::optional<int> barAt(QSizeF size, const QList<double>& values, double top, QPointF point) {
    const int count = int(values.size());
    for (int i = 0; i < count; ++i) {
        // The slop makes even a bar of value 0 hittable, and where grown rectangles overlap the
        // lower index wins.
        const QRectF hit = barRect(size, count, i, values[i], top).adjusted(-kHitSlop, -kHitSlop, kHitSlop, kHitSlop);
        if (hit.contains(point)) return i;
    }
    return std::nullopt;
}

}  // namespace BarChartGeometry
