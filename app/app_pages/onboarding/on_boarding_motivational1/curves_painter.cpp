/*
 * Paints two axis lines and two growing curves, taking its shapes from the geometry functions and
 * its colours and progress from its own fields. The setters go through one template that signals
 * and asks for a repaint, and paint works out both polylines anew from the item's current size.
 */
#include "app_pages/onboarding/on_boarding_motivational1/curves_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_geometry.h"

namespace {

void strokeCurve(QPainter& painter, const QList<QPointF>& points, const QColor& color) {
    // A progress of 0 arrives here as an empty list, so nothing is stroked and first() is not
    // called on it.
    if (points.size() < 2) return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    painter.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

}  // namespace

CurvesPainter::CurvesPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

// The template can be defined in this file because the setters that use it are here too.
template <typename T>
void CurvesPainter::assign(T& field, const T& value) {
    // An animation that writes the same value again costs no signal and no repaint.
    if (field == value) return;
    field = value;
    emit changed();
    update();
}

void CurvesPainter::setProgress(double progress) { assign(progress_, progress); }
void CurvesPainter::setWithColor(const QColor& color) { assign(withColor_, color); }
void CurvesPainter::setWithoutColor(const QColor& color) { assign(withoutColor_, color); }
void CurvesPainter::setAxisColor(const QColor& color) { assign(axisColor_, color); }

void CurvesPainter::paint(QPainter* painter) {
    const QRectF plot = savingsPlotArea(size());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(axisColor_, 2, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    painter->drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    strokeCurve(*painter, partialPolyline(savingsCurve(withoutDovraShare, plot), progress_), withoutColor_);
    strokeCurve(*painter, partialPolyline(savingsCurve(withDovraShare, plot), progress_), withColor_);
}
