/*
 * Grabs a Quick item into an image through the scene graph, encodes it as PNG and reports where
 * the item sits on the screen. The grab finishes asynchronously, so the item is held by a QPointer
 * and checked again after the wait.
 */
#include "platform/item_capture/item_png_capture.h"

#include <QBuffer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <qcoro/qcorosignal.h>

namespace {
// A window that is never drawn again would leave the grab waiting for ever.
constexpr std::chrono::milliseconds kRenderTimeLimit{5000};
}  // namespace

double clampedCaptureRatio(double pixelRatio) { return std::clamp(pixelRatio, 2.0, 4.0); }

QCoro::Task<std::optional<CapturedPng>> captureItemPng(QQuickItem* item, double pixelRatio) {
    QPointer<QQuickItem> target(item);
    if (!target || !target->window() || target->width() <= 0 || target->height() <= 0) co_return std::nullopt;
    const double ratio = clampedCaptureRatio(pixelRatio);
    // A 100x50 item asked for at ratio 1 is clamped to 2 and rendered at 200x100 pixels.
    const QSize size(qRound(target->width() * ratio), qRound(target->height() * ratio));
    QSharedPointer<QQuickItemGrabResult> grab = target->grabToImage(size);
    if (!grab) co_return std::nullopt;
    const auto ready = co_await qCoro(grab.data(), &QQuickItemGrabResult::ready, kRenderTimeLimit);
    // Either the time limit passed or the item was destroyed during the wait.
    if (!ready || !target) co_return std::nullopt;
    const QImage image = grab->image();
    if (image.isNull()) co_return std::nullopt;

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || png.isEmpty()) co_return std::nullopt;

    QRectF onScreen = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    // Scene coordinates are relative to the window: an item at (10, 20) in a window at (300, 200)
    // ends up at (310, 220).
    onScreen.translate(target->window()->position());
    if (onScreen.isEmpty()) onScreen = QRectF(0, 0, 1, 1);
    co_return CapturedPng{png, onScreen};
}
