/*
 * Computes the chart's plot area, curve points, shortened polylines and timing without keeping any
 * state. A time becomes a run value, the run value becomes a curve progress, and that progress
 * decides how much of a sampled curve partialPolyline keeps.
 */
#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_geometry.h"

#include <QEasingCurve>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kCurveSteps = 64;

// The value through an interval of the run, 0 before it and 1 after.
double within(double value, double begin, double end) { return std::clamp((value - begin) / (end - begin), 0.0, 1.0); }

}  // namespace

QRectF savingsPlotArea(QSizeF box) {
    return QRectF(QPointF(14, 38), QPointF(box.width() - 10, box.height() - 26));
}

QList<QPointF> savingsCurve(const std::function<double(double)>& f, const QRectF& plot) {
    QList<QPointF> points;
    points.reserve(kCurveSteps + 1);
    for (int i = 0; i <= kCurveSteps; ++i) {
        const double t = double(i) / kCurveSteps;
        const double v = std::clamp(f(t), 0.0, 1.0);
        // Screen y grows downwards, so the share is taken off the bottom: in a plot from y = 38 to
        // 238, v = 0.4 gives 238 - 80 = 158.
        points.append({plot.left() + t * plot.width(), plot.bottom() - v * plot.height()});
    }
    return points;
}

double withDovraShare(double t) { return std::pow(t, 2.4); }
double withoutDovraShare(double t) { return 0.4 * std::pow(t, 1.7); }

QList<QPointF> partialPolyline(const QList<QPointF>& points, double progress) {
    if (points.size() < 2 || progress <= 0) return {};
    double total = 0;
    for (qsizetype i = 1; i < points.size(); ++i) total += QLineF(points[i - 1], points[i]).length();
    if (progress >= 1) return points;
    double left = progress * total;
    QList<QPointF> part{points.first()};
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QLineF segment(points[i - 1], points[i]);
        // left is the length still to draw. For segments of 3 and 4 and a progress of 0.5 it
        // starts at 3.5; the first segment uses up 3, and the line ends 0.5 / 4 = 0.125 of the way
        // along the second.
        if (segment.length() >= left) {
            part.append(segment.length() > 0 ? segment.pointAt(left / segment.length()) : points[i]);
            break;
        }
        left -= segment.length();
        part.append(points[i]);
    }
    return part;
}

double savingsChartValueAt(qint64 msSinceFirstFrame) {
    return std::clamp(double(msSinceFirstFrame - kSavingsChartDelayMs) / kSavingsChartDurationMs, 0.0, 1.0);
}

double savingsCurveProgress(double value) {
    // 0.75 of the 1600 ms run is 1200 ms. At value 0.375, half of that, the easing gives 0.5.
    return QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(within(value, 0.0, 0.75));
}

double savingsLabelOpacity(double value) {
    // At value 0.75 the input is 0.5 and the cubic gives 0.125, so the labels are still faint when
    // the curves are complete.
    return QEasingCurve(QEasingCurve::InCubic).valueForProgress(within(value, 0.5, 1.0));
}
