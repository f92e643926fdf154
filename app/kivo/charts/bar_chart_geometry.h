#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

// Where the bars of a bar chart go: one bar per value, spread evenly across the width
// (equal spaces between the bars and at both ends), growing from the bottom of the plot
// area, which leaves a strip for the labels underneath.
namespace BarChartGeometry {

inline constexpr double kLabelHeight = 24;
inline constexpr double kTopRadius = 6;
// A release this close to a bar picks it.
inline constexpr double kHitSlop = 4;

// Wide bars for a few values, narrow ones for many.
double barWidth(int count);
// The top of the value axis: 15 % above the larger of the highest value and the
// average line; 1 when nothing is above 0.
double axisTop(const QList<double>& values, std::optional<double> average);
// The height the bars may use.
double plotHeight(QSizeF size);
// Bar `index` of `count` standing for `value` (negative values stand as 0).
QRectF barRect(QSizeF size, int count, int index, double value, double top);
// The label slot under bar `index`: as wide as the space a bar owns.
QRectF labelRect(QSizeF size, int count, int index);
// The height of a value on the axis.
double valueY(QSizeF size, double value, double top);
// The bar whose rectangle, grown by the slop, holds the point.
std::optional<int> barAt(QSizeF size, const QList<double>& values, double top, QPointF point);

}  // namespace BarChartGeometry
