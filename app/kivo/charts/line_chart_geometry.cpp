/*
 * Holds the arithmetic of a line chart, without state or painting. Dates and values become points,
 * valueAxis finds the scale, and pointPosition maps each point into the rectangle from plotArea.
 * The resulting positions feed both curve, which joins them with Bézier segments, and pointNear,
 * which finds the one under a touch. Positions must run from left to right, as pointPosition
 * yields them for points in index order. The remaining functions choose and format the date texts.
 */
#include "kivo/charts/line_chart_geometry.h"

#include <algorithm>
#include <cmath>

#include "kivo/custom_functions/date_time_format.h"

namespace LineChartGeometry {

QList<ChartPoint> preparePoints(const QList<QDateTime>& dates, const QList<double>& values) {
    QList<ChartPoint> points;
    // Lists of different lengths cannot be paired, so they give no points at all, just like empty
    // ones.
    if (dates.isEmpty() || dates.size() != values.size()) return points;
    points.reserve(dates.size());
    for (qsizetype i = 0; i < dates.size(); ++i) {
        // The x value is the index, not the time, so points stand evenly spaced even when days are
        // missing between them. NaN counts as 0.
        points.append({dates[i], int(i), std::isnan(values[i]) ? 0.0 : values[i]});
    }
    return points;
}

double yearAxisTop(const QList<ChartPoint>& points) {
    double top = 0;
    for (const ChartPoint& p : points) top = std::max(top, p.value);
    return top <= 0 ? 1 : top;
}

namespace {

// A step of 1, 2, 2.5 or 5 times a power of ten giving at most five intervals.
double roundStep(double top) {
    // A top of 730 gives a rough step of 146 and a magnitude of 100; 1 × 100 is too small, so the
    // step is 200. The top must be above 0 for the logarithm.
    const double rough = top / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (f * magnitude >= rough) return f * magnitude;
    }
    return 10 * magnitude;
}

}  // namespace

ValueAxis valueAxis(const QList<ChartPoint>& points, std::optional<double> fixedTop) {
    ValueAxis axis;
    if (fixedTop) {
        axis.top = *fixedTop;
    } else {
        double top = 0;
        for (const ChartPoint& p : points) top = std::max(top, p.value);
        // Without a usable maximum the axis runs to 1, which keeps the step calculation valid.
        axis.top = top > 0 && std::isfinite(top) ? top : 1;
    }
    const double step = roundStep(axis.top);
    for (int k = 0;; ++k) {
        // Multiplied rather than summed, so rounding errors do not build up. A top of 1000 has a
        // step of 200 and labels 0 to 800.
        const double v = k * step;
        // The small tolerance absorbs rounding, and the limit on k ends the loop even if the
        // comparison never comes true.
        if (v > axis.top + 1e-6 || k > 1000) break;
        // The topmost label is never drawn.
        if (std::abs(v - axis.top) <= 1e-6) break;
        axis.labelValues.append(v);
    }
    return axis;
}

QRectF plotArea(const QSizeF& size) {
    // A little room above, so the curve's top and its tooltip stay inside.
    const double topMargin = 12;
    const double rightMargin = 12;
    return QRectF(kLeftReserved, topMargin, std::max(0.0, size.width() - kLeftReserved - rightMargin),
                  std::max(0.0, size.height() - kBottomReserved - topMargin));
}

QPointF pointPosition(const ChartPoint& p, int count, double top, const QRectF& area) {
    // A single point stands in the middle, which also avoids dividing by count - 1 = 0.
    const double x = count <= 1 ? area.center().x() : area.left() + area.width() * p.x / (count - 1);
    // Values outside the axis are drawn on its edge: negative ones at the bottom, those above the
    // top at the top.
    const double v = p.value <= 0 ? 0 : std::min(p.value, top);
    const double y = area.bottom() - (top > 0 ? area.height() * v / top : 0);
    return {x, y};
}

QList<CurveSegment> curve(const QList<QPointF>& positions) {
    QList<CurveSegment> segments;
    const qsizetype n = positions.size();
    if (n < 2) return segments;
    segments.reserve(n - 1);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // The first and last points have no outer neighbour and stand in for it themselves.
        const QPointF& p0 = positions[std::max<qsizetype>(0, i - 1)];
        const QPointF& p1 = positions[i];
        const QPointF& p2 = positions[i + 1];
        const QPointF& p3 = positions[std::min(n - 1, i + 2)];
        // Each control point lies along the line between the neighbours on either side, so
        // adjoining segments share a direction and meet without a corner, unless the clamping
        // below changes it.
        QPointF c1 = p1 + (p2 - p0) * kSmoothness;
        QPointF c2 = p2 - (p3 - p1) * kSmoothness;
        // A Bézier curve stays within the hull of its control points, so this clamping keeps it
        // between the two values it joins. Without it, a flat run at 0 next to a peak could dip
        // below the axis.
        const double low = std::min(p1.y(), p2.y());
        const double high = std::max(p1.y(), p2.y());
        c1.setY(std::clamp(c1.y(), low, high));
        c2.setY(std::clamp(c2.y(), low, high));
        // std::clamp needs its lower bound first, hence the need for positions in rising x order.
        c1.setX(std::clamp(c1.x(), p1.x(), p2.x()));
        c2.setX(std::clamp(c2.x(), p1.x(), p2.x()));
        segments.append({p1, c1, c2, p2});
    }
    return segments;
}

std::optional<int> pointNear(const QList<QPointF>& positions, double x) {
    std::optional<int> best;
    // Starting from the touch radius means that a touch farther from every point finds none. Only
    // the horizontal distance counts, and of two equally near points the later one wins.
    double bestDistance = kTouchRadius;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const double d = std::abs(positions[i].x() - x);
        if (d <= bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

bool showsDateLabel(LineChartKind kind, int i, int n) {
    if (i < 0 || i >= n) return false;
    switch (kind) {
    case LineChartKind::Week:
        return true;
    case LineChartKind::Month:
        // Weekly labels, except one that would crowd the last: with 31 points these are 0, 7, 14,
        // 21 and 30, as 28 is only two places from the end.
        return i == 0 || i == n - 1 || (i % 7 == 0 && n - 1 - i >= 3);
    case LineChartKind::Year:
        // Twelve points get labels at 0, 3, 6, 9 and 11.
        return i == 0 || i == n - 1 || i % 3 == 0;
    }
    return false;
}

QString dateLabel(LineChartKind kind, const QList<ChartPoint>& points, int i, const QString& locale) {
    const int n = int(points.size());
    // Also guards the access below, since an index out of range has no label.
    if (!showsDateLabel(kind, i, n)) return {};
    const QDateTime& date = points[i].date;
    switch (kind) {
    case LineChartKind::Week:
        return dateTimeFormat(QStringLiteral("E"), date, locale);
    case LineChartKind::Month: {
        const QDate first = points.first().date.date();
        const QDate last = points.last().date.date();
        // The year is compared too, so the same month in two different years counts as a crossing.
        const bool crossesMonths = first.month() != last.month() || first.year() != last.year();
        // From 15 January to 14 February the two end labels carry the month, while those between
        // show the bare day, such as 22.
        if ((i == 0 || i == n - 1) && crossesMonths) return dateTimeFormat(QStringLiteral("d MMM"), date, locale);
        return QString::number(date.date().day());
    }
    case LineChartKind::Year:
        // Month names in the default locale, as the axis has always shown them.
        return dateTimeFormat(QStringLiteral("MMM"), date, QStringLiteral("en"));
    }
    return {};
}

QString tooltipDate(LineChartKind kind, const QDateTime& date, const QString& locale) {
    return dateTimeFormat(kind == LineChartKind::Year ? QStringLiteral("MMM yyyy") : QStringLiteral("d MMM"), date,
                          locale);
}

}  // namespace LineChartGeometry
