#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>

// The savings comparison chart's shapes and timing, as pure functions of the box and
// of the time since the chart was first shown.

// The plot area of a box: 14 in from the left, 10 from the right, 38 from the top and
// 26 from the bottom (the baseline).
QRectF savingsPlotArea(QSizeF box);

// 65 points of the curve v = f(t), t = 0 to 1 in 64 steps, v clamped to 0 to 1, from the
// plot area's baseline (v = 0) to its top (v = 1).
QList<QPointF> savingsCurve(const std::function<double(double)>& f, const QRectF& plot);
double withDovraShare(double t);     // t^2.4: the top of the plot at Day 90
double withoutDovraShare(double t);  // 0.4 t^1.7: 40 % of it

// The first `progress` (0 to 1) of the polyline's length: whole points up to there and
// one point part of the way along the next segment.
QList<QPointF> partialPolyline(const QList<QPointF>& points, double progress);

// Timing. The chart waits 350 ms after its first frame, then runs 1600 ms once.
inline constexpr int kSavingsChartDelayMs = 350;
inline constexpr int kSavingsChartDurationMs = 1600;
// The run's value, 0 to 1, at a time since the first frame.
double savingsChartValueAt(qint64 msSinceFirstFrame);
// The curves grow over the first three quarters of the run, easing in and out.
double savingsCurveProgress(double value);
// The three labels fade in over the second half, easing in.
double savingsLabelOpacity(double value);
