#include "cut_at_window_edge.h"

#include <QMetaObject>
#include <QVariant>
#include <algorithm>

namespace {

// A pixel of rounding either way is not a cut.
constexpr qreal kTolerance = 1.0;

// Where a text is drawn along its line: its box, widened by a line longer than the box
// (no elision, no wrap point), on the side its alignment gives.
QRectF paintedRect(QQuickItem* item, const QRectF& box) {
    if (!item->inherits("QQuickText")) return box;
    const qreal drawn = item->property("contentWidth").toReal();
    const qreal left = item->property("leftPadding").toReal();
    const qreal right = item->property("rightPadding").toReal();
    if (drawn <= item->width() - left - right + kTolerance) return box;
    const int alignment = item->property("effectiveHorizontalAlignment").toInt();
    qreal start = left;
    if (alignment & Qt::AlignRight) start = item->width() - right - drawn;
    else if (alignment & Qt::AlignHCenter) start = (item->width() - drawn) / 2;
    const QRectF line = item->mapRectToScene(QRectF(start, 0, drawn, item->height()));
    return box.united(line);
}

// A view or flickable whose content moves sideways: its content may lie past its edge.
bool scrollsSideways(QQuickItem* item) {
    if (!item->inherits("QQuickFlickable")) return false;
    if (item->inherits("QQuickListView") && item->property("orientation").toInt() == Qt::Horizontal) return true;
    if (item->inherits("QQuickPathView")) return true;
    const int direction = item->property("flickableDirection").toInt();
    constexpr int kAuto = 0, kHorizontal = 1, kBoth = 3;
    if (direction == kHorizontal || direction == kBoth) return true;
    return direction == kAuto && item->property("contentWidth").toReal() > item->width() + kTolerance;
}

QString describe(QQuickItem* item, qreal past) {
    QString name = item->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(item->metaObject()->className());
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) name += QStringLiteral(" \"%1\"").arg(text.left(40));
    return QStringLiteral("%1 (%2 px past the edge)").arg(name).arg(qRound(past));
}

// `clip` is what the clipping parents leave visible; `edge` is the window's right edge,
// or the nearer right edge of a clipping list that scrolls up and down, whose rows must
// fit its width.
void collect(QQuickItem* item, const QRectF& clip, qreal edge, QStringList& found) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF painted = paintedRect(item, box);
    // A parent that clips before the edge crops the item on purpose.
    const bool reachesEdge = clip.right() >= edge - kTolerance;
    if (reachesEdge && !painted.intersected(clip).isEmpty() && painted.left() < edge - kTolerance &&
        painted.right() > edge + kTolerance)
        found << describe(item, painted.right() - edge);
    if (scrollsSideways(item)) return;
    if (!item->clip()) {
        for (QQuickItem* child : item->childItems()) collect(child, clip, edge, found);
        return;
    }
    const QRectF inner = clip.intersected(box);
    const qreal innerEdge = item->inherits("QQuickFlickable") ? std::min(edge, box.right()) : edge;
    for (QQuickItem* child : item->childItems()) collect(child, inner, innerEdge, found);
}

}  // namespace

QStringList itemsCutAtWindowEdge(QQuickItem* root, qreal windowWidth) {
    QStringList found;
    if (!root) return found;
    constexpr qreal far = 1e7;
    collect(root, QRectF(-far, -far, 2 * far, 2 * far), windowWidth, found);
    return found;
}
