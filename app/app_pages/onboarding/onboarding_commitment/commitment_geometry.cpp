/*
 * Turns a level, phase or celebration value into paths, rings, scales and offsets for the page to
 * draw. Nothing is kept between calls except the two easing curves, each built once. Coordinates
 * are in pixels with y growing downwards, so a higher water level means a smaller y.
 */
#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kStep = 2;  // pixels between samples of a wave

QEasingCurve bezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

// The wave's surface through (x, y) for x = 0, 2, 4, ... up to the width, closed down
// to the box's bottom edge.
template <typename SurfaceY>
QPainterPath closedWave(QSizeF box, SurfaceY y) {
    // The reserve counts this start point, the samples, the right corner and the closing line: a
    // width of 200 gives 1 + 101 + 1 + 1 = 104, which is 200 / 2 + 4.
    QPainterPath path(QPointF(0, box.height()));
    path.reserve(int(box.width() / kStep) + 4);
    for (double x = 0; x <= box.width(); x += kStep) path.lineTo(x, y(x));
    path.lineTo(box.width(), box.height());
    path.closeSubpath();
    return path;
}

}  // namespace

// Both ramps meet the middle value 1 at their limits, so the waves don't jump: 0.04 gives 0.5 and
// 0.98 gives 0.4.
double waveStrength(double fillLevel) {
    if (fillLevel < 0.08) return fillLevel / 0.08;
    if (fillLevel > 0.95) return (1 - fillLevel) / 0.05;
    return 1;
}

WaterFrame waterFrame(QSizeF box, double fillLevel, double wavePhase) {
    WaterFrame frame;
    if (fillLevel <= 0) return frame;
    const double a = waveStrength(fillLevel);
    const double surface = box.height() * (1 - fillLevel);
    const double phase = kTwoPi * wavePhase;
    const double w = box.width();

    // A phase going from 0 to 1 adds one whole turn here, so this wave meets itself when the loop
    // starts again.
    frame.backWave = closedWave(box, [&](double x) { return surface + 7 * a * std::sin(kTwoPi * x / (1.1 * w) + phase); });

    // The front wave is shorter and runs 1.3 times as fast the other way; its crest is
    // the same line, so both are made from one pass over the samples.
    frame.frontWave = QPainterPath(QPointF(0, box.height()));
    frame.frontWave.reserve(int(w / kStep) + 4);
    frame.crest.reserve(int(w / kStep) + 2);
    for (double x = 0; x <= w; x += kStep) {
        const double y = surface + 3 + 5 * a * std::sin(kTwoPi * x / (0.75 * w) - 1.3 * phase + 0.8);
        frame.frontWave.lineTo(x, y);
        // The crest starts at the first sample, not at the bottom corner, so that its stroke
        // leaves out the sides of the water.
        if (x == 0)
            frame.crest.moveTo(x, y);
        else
            frame.crest.lineTo(x, y);
    }
    frame.frontWave.lineTo(w, box.height());
    frame.frontWave.closeSubpath();
    frame.crestOpacity = 0.35 * a;
    return frame;
}

QList<RippleRing> rippleRings(QSizeF canvas, double progress) {
    QList<RippleRing> rings;
    if (progress <= 0) return rings;
    const double outer = std::min(canvas.width(), canvas.height()) / 2 - 4;
    constexpr double start = 100;  // the circle's edge
    for (int i = 0; i < 3; ++i) {
        if (progress < 0.18 * i) continue;
        // Each ring lives for 0.7 of the progress after its own start. At 0.5 the third has t =
        // (0.5 - 0.36) / 0.7 = 0.2, so it has grown by 0.488 of the way, with alpha 112 and width
        // 2.64.
        const double t = std::clamp((progress - 0.18 * i) / 0.7, 0.0, 1.0);
        if (t >= 1) continue;
        const double grown = 1 - std::pow(1 - t, 3);
        rings.append({start + (outer - start) * grown, int(std::lround((1 - t) * 0.55 * 255)), 3 * (1 - 0.6 * t)});
    }
    return rings;
}

// The branches meet at 1.3 for v = 0.25, and the second is back at 1 for v = 0.6.
double robotCelebrationScale(double v) {
    if (v > 0 && v < 0.25) return 1 + 0.3 * (v / 0.25);
    if (v >= 0.25 && v < 0.6) return 1.3 - 0.3 * (v - 0.25) / 0.35;
    return 1;
}

// Negative is up; the top of the jump, -12, comes at v = 0.325.
double robotCelebrationOffsetY(double v) {
    if (v > 0 && v < 0.65) return -12 * std::sin(std::numbers::pi * v / 0.65);
    return 0;
}

double circleCelebrationScale(double v) {
    if (v > 0 && v < 0.5) return 1 + 0.08 * std::sin(std::numbers::pi * v / 0.5);
    return 1;
}

double commitmentEaseInOut(double t) {
    static const QEasingCurve curve = bezier({0.42, 0}, {0.58, 1});
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double commitmentEaseOut(double t) {
    static const QEasingCurve curve = bezier({0, 0}, {0.58, 1});
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}
