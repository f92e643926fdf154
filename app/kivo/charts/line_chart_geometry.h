#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// Which period a trend line covers: its labels and tooltips differ.
enum class LineChartKind { Week, Month, Year };

// One plotted position: its date, its slot and its amount (NaN read as 0).
struct ChartPoint {
    QDateTime date;
    int x = 0;
    double value = 0;
};

// One cubic piece of the curve from one point to the next.
struct CurveSegment {
    QPointF from, control1, control2, to;
};

// The value axis: its top and the values that carry a label (the top never does).
struct ValueAxis {
    double top = 1;
    QList<double> labelValues;
};

namespace LineChartGeometry {

inline constexpr double kLeftReserved = 52;
inline constexpr double kBottomReserved = 28;
inline constexpr double kSmoothness = 0.25;
inline constexpr double kTouchRadius = 10;

// No points when the lists are empty or of different lengths.
QList<ChartPoint> preparePoints(const QList<QDateTime>& dates, const QList<double>& values);
// The fixed top of the year chart: the largest value, or 1 when that is 0 or less.
double yearAxisTop(const QList<ChartPoint>& points);
// The axis over the plotted values: the given top, or else the largest plotted value
// (1 when all are on the base line), with labels at round steps below the top.
ValueAxis valueAxis(const QList<ChartPoint>& points, std::optional<double> fixedTop);
// The area the line is drawn in, beside the value labels and above the date labels.
QRectF plotArea(const QSizeF& size);
// Where a point sits: slots spread evenly across the area, amounts below 0 on the base.
QPointF pointPosition(const ChartPoint& p, int count, double top, const QRectF& area);
// The curve through the positions: smoothed, with each piece's control points kept
// between its two ends' heights, so the line never swings above or below them.
QList<CurveSegment> curve(const QList<QPointF>& positions);
// The point nearest to x by horizontal distance, within the touch radius.
std::optional<int> pointNear(const QList<QPointF>& positions, double x);

// Whether slot i of n carries a date label.
bool showsDateLabel(LineChartKind kind, int i, int n);
// The date label of slot i (the empty text when it has none).
QString dateLabel(LineChartKind kind, const QList<ChartPoint>& points, int i, const QString& locale);
// The date line of a point's tooltip.
QString tooltipDate(LineChartKind kind, const QDateTime& date, const QString& locale);

}  // namespace LineChartGeometry
