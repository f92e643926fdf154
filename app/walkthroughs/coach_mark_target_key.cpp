#include "walkthroughs/coach_mark_target_key.h"

void CoachMarkTargetKey::attach(QQuickItem* item) {
    if (item_ == item) return;
    if (item_) disconnect(item_, nullptr, this, nullptr);
    item_ = item;
    // A destroyed item clears the pointer by itself; the listeners hear of it too.
    if (item) connect(item, &QObject::destroyed, this, &CoachMarkTargetKey::itemChanged);
    emit itemChanged();
}

void CoachMarkTargetKey::detach(QQuickItem* item) {
    if (item_ != item) return;
    attach(nullptr);
}
