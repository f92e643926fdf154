#pragma once

#include <QByteArray>
#include <QRectF>
#include <optional>
#include <qcoro/qcorotask.h>

class QQuickItem;

// A shown item rendered to a PNG picture at a pixel ratio (kept within 2..4), with where
// the item is on the screen.
struct CapturedPng {
    QByteArray png;
    // The item's rectangle in screen coordinates; (0, 0, 1, 1) when it has no extent.
    QRectF screenRect;
};

double clampedCaptureRatio(double pixelRatio);

// None when the item cannot be rendered (not in a shown window, no size, or the
// renderer gave nothing in time).
QCoro::Task<std::optional<CapturedPng>> captureItemPng(QQuickItem* item, double pixelRatio);
