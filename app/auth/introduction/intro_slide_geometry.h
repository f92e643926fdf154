#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// Shapes drawn by the intro slides, in the slide's own coordinates.

// The torn outline of the receipt for a box of w by h: teeth of 6 along the top,
// counted from the left, and along the bottom, counted back from the top's last x.
// The first point is the start (0, 6); the path closes back to it.
QList<QPointF> receiptOutline(qreal w, qreal h);

// The curved arrow of the receipt slide for a box of w by h (34 by 30 on the slide):
// one cubic curve, then the two arms of the head from the tip at (0.42w, h).
struct CurvyArrowGeometry {
    QPointF start, control1, control2, end;
    QPointF tip, arm1, arm2;
};
CurvyArrowGeometry curvyArrow(qreal w, qreal h);

// Left edges of the dashes of a dashed rule across a width: every 5 points from 0.
QList<qreal> dashStarts(qreal width);

// SVG path data for Qt Quick's PathSvg.
QString svgPolygon(const QList<QPointF>& points);
QString svgCurvyArrow(const CurvyArrowGeometry& arrow);
