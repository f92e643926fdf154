/*
 * Keeps the latest size reported by each member and announces the smallest when it changes.
 */
#include "kivo/widgets/auto_size_group.h"

#include <algorithm>

void AutoSizeGroup::report(QObject* member, int fittingPixelSize) {
    if (!member) return;
    // Connected on the first report only, so repeated reports do not pile up connections.
    if (!sizes_.contains(member)) {
        connect(member, &QObject::destroyed, this, [this, member] {
            sizes_.remove(member);
            recompute();
        });
    }
    sizes_.insert(member, fittingPixelSize);
    recompute();
}

// Falls back to 0 when the last member is gone.
void AutoSizeGroup::recompute() {
    int smallest = 0;
    for (int size : std::as_const(sizes_)) smallest = smallest == 0 ? size : std::min(smallest, size);
    if (smallest == pixelSize_) return;
    pixelSize_ = smallest;
    emit pixelSizeChanged();
}
