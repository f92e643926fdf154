/*
 * Draws the rings that `rippleRings` gives for the present progress, centred in the item. The
 * setters store a value, notify and request a repaint; the geometry is worked out afresh in
 * `paint`.
 */
#include "app_pages/onboarding/onboarding_commitment/ripple_rings_painter.h"

#include <QPainter>

#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"

RippleRingsPainter::RippleRingsPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void RippleRingsPainter::setProgress(double progress) {
    if (progress == progress_) return;
    progress_ = progress;
    emit changed();
    update();
}

void RippleRingsPainter::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit changed();
    update();
}

void RippleRingsPainter::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QPointF centre(width() / 2, height() / 2);
    for (const RippleRing& ring : rippleRings(size(), progress_)) {
        // The ring's alpha replaces the one in `color_`, so a translucent colour doesn't make the
        // rings fainter.
        QColor color = color_;
        color.setAlpha(ring.alpha);
        painter->setPen(QPen(color, ring.strokeWidth));
        painter->drawEllipse(centre, ring.radius, ring.radius);
    }
}
