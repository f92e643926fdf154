/*
 * Keeps a registry of the living marks, filled by the constructor and emptied by the destructor,
 * and works out from it how high a toast must stand.
 */
#include "kivo/presenter/toast_clearance.h"

#include <QList>
#include <algorithm>

namespace {

QList<ToastClearance*>& marks() {
    static QList<ToastClearance*> all;
    return all;
}

// Shown to the user: visible with its parents, not faded out, and of some size.
bool shown(const QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->opacity() <= 0.01) return false;
    return true;
}

}  // namespace

ToastClearance::ToastClearance(QQuickItem* parent) : QQuickItem(parent) { marks().append(this); }

ToastClearance::~ToastClearance() { marks().removeOne(this); }

qreal ToastClearance::clearanceAbove(const QQuickItem* area) {
    qreal clearance = 0;
    if (!area || !area->window()) return clearance;
    for (const ToastClearance* mark : marks()) {
        if (mark->window() != area->window() || !shown(mark)) continue;
        // In an area 800 high, a mark whose top is at 720 asks for 80; the largest such distance
        // wins.
        const qreal top = mark->mapToItem(area, QPointF(0, 0)).y();
        clearance = std::max(clearance, area->height() - top);
    }
    return clearance;
}
