/*
 * Computes the receipt outline, the curved arrow and the dash positions as plain numbers, and
 * writes the first two as SVG path text. The geometry functions return points and the svg
 * functions format them, so shape and notation can change separately. Nothing is stored between
 * calls.
 */
#include "auth/introduction/intro_slide_geometry.h"

#include <QtMath>
#include <algorithm>

namespace {

constexpr qreal kTooth = 6;
constexpr qreal kArrowArm = 8;
// In radians, as qCos and qSin take them.
constexpr qreal kArmAngles[] = {0.819468914507713, 2.219468914507713};
constexpr qreal kDashStep = 5;

// QString::number ignores the locale, so the decimal mark is the dot that path data needs.
QString num(qreal v) { return QString::number(v, 'f', 2); }

}  // namespace

QList<QPointF> receiptOutline(qreal w, qreal h) {
    QList<QPointF> points{{0, kTooth}};
    qreal x = 0;
    qreal nextY = 0;
    // For w = 10 and h = 20 the top gives (6, 0), (10, 6). x itself runs on to 12 and only the
    // point is clamped, so the way back meets the same tooth positions: (6, 20), (0, 14).
    while (x < w) {
        x += kTooth;
        points.append({std::min(x, w), nextY});
        nextY = nextY == 0 ? kTooth : 0;
    }
    points.append({w, h - kTooth});
    nextY = h;
    while (x > 0) {
        x -= kTooth;
        points.append({std::max(x, qreal(0)), nextY});
        nextY = nextY == h ? h - kTooth : h;
    }
    return points;
}

CurvyArrowGeometry curvyArrow(qreal w, qreal h) {
    CurvyArrowGeometry a;
    a.start = {0.75 * w, 0};
    a.control1 = {1.05 * w, 0.3 * h};
    a.control2 = {0.1 * w, 0.42 * h};
    a.end = {0.42 * w, 0.86 * h};
    a.tip = {0.42 * w, h};
    // y grows downwards, so subtracting puts both arm ends above the tip. The arms stay 8 long
    // whatever the box size.
    a.arm1 = a.tip - kArrowArm * QPointF(qCos(kArmAngles[0]), qSin(kArmAngles[0]));
    a.arm2 = a.tip - kArrowArm * QPointF(qCos(kArmAngles[1]), qSin(kArmAngles[1]));
    return a;
}

QList<qreal> dashStarts(qreal width) {
    QList<qreal> starts;
    // The end is exclusive: width 10 gives 0 and 5, width 12 also 10, width 0 none.
    for (qreal x = 0; x < width; x += kDashStep) starts.append(x);
    return starts;
}

QString svgPolygon(const QList<QPointF>& points) {
    QString path;
    for (qsizetype i = 0; i < points.size(); ++i)
        path += (i == 0 ? QStringLiteral("M ") : QStringLiteral(" L ")) + num(points[i].x()) + u' ' + num(points[i].y());
    return points.isEmpty() ? path : path + QStringLiteral(" Z");
}

// Each arm starts with its own move to the tip, so curve and arms are three open strokes.
QString svgCurvyArrow(const CurvyArrowGeometry& a) {
    const auto pt = [](QPointF p) { return num(p.x()) + u' ' + num(p.y()); };
    return QStringLiteral("M ") + pt(a.start) + QStringLiteral(" C ") + pt(a.control1) + u' ' + pt(a.control2) + u' ' +
           pt(a.end) + QStringLiteral(" M ") + pt(a.tip) + QStringLiteral(" L ") + pt(a.arm1) + QStringLiteral(" M ") +
           pt(a.tip) + QStringLiteral(" L ") + pt(a.arm2);
}
