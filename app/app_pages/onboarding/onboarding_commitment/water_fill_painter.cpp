/*
 * Paints one frame of water, clipped to the ellipse that fits the item. The setters ignore an
 * equal value and otherwise go through `changedDrawing`, which notifies and requests a repaint;
 * `paint` then builds the paths from the stored level and phase.
 */
#include "app_pages/onboarding/onboarding_commitment/water_fill_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"

WaterFillPainter::WaterFillPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void WaterFillPainter::changedDrawing() {
    emit changed();
    update();
}

void WaterFillPainter::setFillLevel(double level) {
    if (level == fillLevel_) return;
    fillLevel_ = level;
    changedDrawing();
}

void WaterFillPainter::setWavePhase(double phase) {
    if (phase == wavePhase_) return;
    wavePhase_ = phase;
    changedDrawing();
}

void WaterFillPainter::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    changedDrawing();
}

void WaterFillPainter::paint(QPainter* painter) {
    const WaterFrame frame = waterFrame(size(), fillLevel_, wavePhase_);
    // At level 0 or below there is no water to draw.
    if (frame.frontWave.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The circle around the water.
    QPainterPath circle;
    circle.addEllipse(QRectF(QPointF(0, 0), size()));
    // The waves reach the box's corners, so the clip has to be set before the first fill.
    painter->setClipPath(circle);
    QColor back = color_;
    // Scales the colour's own alpha: 0.8 becomes 0.36.
    back.setAlphaF(0.45f * color_.alphaF());
    painter->fillPath(frame.backWave, back);
    painter->fillPath(frame.frontWave, color_);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, float(frame.crestOpacity)), 1.2));
    painter->drawPath(frame.crest);
}
