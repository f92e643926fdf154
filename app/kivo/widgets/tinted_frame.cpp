#include "kivo/widgets/tinted_frame.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <algorithm>

TintedFrame::TintedFrame(QQuickItem* parent) : QQuickPaintedItem(parent) {}

TintedFrame::~TintedFrame() {
    if (pending_) pending_->disconnect(this);
}

void TintedFrame::setSource(QQuickItem* source) {
    if (source_ == source) return;
    source_ = source;
    dropFrame();
    emit sourceChanged();
    requestFrame();
}

void TintedFrame::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    emit colorChanged();
    update();
}

void TintedFrame::setStrength(qreal strength) {
    strength = std::clamp(strength, 0.0, 1.0);
    if (qFuzzyCompare(strength_, strength)) return;
    strength_ = strength;
    emit strengthChanged();
    update();
}

void TintedFrame::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // A frame kept from an earlier run would show the source as it was then.
    if (!active_) dropFrame();
    emit activeChanged();
    requestFrame();
}

void TintedFrame::dropFrame() {
    if (frame_.isNull()) return;
    frame_ = QImage();
    emit hasFrameChanged();
    update();
}

// One grab at a time: its result arrives after the next rendered frame, and the next
// grab is asked for then, so the copy follows the source frame by frame.
void TintedFrame::requestFrame() {
    if (!active_ || !source_ || pending_) return;
    QQuickWindow* window = source_->window();
    if (!window || !window->isVisible() || source_->width() < 1 || source_->height() < 1) return;
    const qreal ratio = window->effectiveDevicePixelRatio();
    pending_ = source_->grabToImage(QSize(qCeil(source_->width() * ratio), qCeil(source_->height() * ratio)));
    if (!pending_) return;
    connect(pending_.data(), &QQuickItemGrabResult::ready, this, [this] {
        const QImage image = pending_->image();
        pending_.reset();
        if (!active_) return;
        const bool had = hasFrame();
        frame_ = image;
        if (!had && hasFrame()) emit hasFrameChanged();
        update();
        requestFrame();
    });
}

void TintedFrame::paint(QPainter* painter) {
    if (frame_.isNull()) return;
    painter->drawImage(boundingRect(), tinted(frame_, color_, strength_));
}

QImage TintedFrame::tinted(const QImage& frame, const QColor& color, qreal strength) {
    QImage out = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (strength <= 0) return out;
    QColor overlay = color;
    overlay.setAlphaF(std::clamp(strength, 0.0, 1.0) * color.alphaF());
    QPainter painter(&out);
    // Atop: the colour lands only where the frame has coverage, and as much as it has.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(out.rect(), overlay);
    return out;
}
