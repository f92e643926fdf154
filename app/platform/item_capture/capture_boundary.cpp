/*
 * Keeps a process-wide map from capture key to the boundary that last claimed it. Setting a key
 * gives up the old one first, and destruction gives up the current one.
 */
#include "platform/item_capture/capture_boundary.h"

#include <QHash>
#include <QPointer>

namespace {
QHash<QString, QPointer<CaptureBoundary>>& boundaries() {
    static QHash<QString, QPointer<CaptureBoundary>> byKey;
    return byKey;
}
}  // namespace

CaptureBoundary::CaptureBoundary(QQuickItem* parent) : QQuickItem(parent) {}

CaptureBoundary::~CaptureBoundary() { release(); }

void CaptureBoundary::setCaptureKey(const QString& key) {
    if (key == key_) return;
    release();
    key_ = key;
    if (!key_.isEmpty()) boundaries().insert(key_, this);
    emit captureKeyChanged();
}

void CaptureBoundary::release() {
    if (key_.isEmpty()) return;
    auto it = boundaries().find(key_);
    // Erases the entry if it is dead or our own; a newer boundary that took over the key keeps it.
    if (it != boundaries().end() && (it->isNull() || it->data() == this)) boundaries().erase(it);
}

CaptureBoundary* CaptureBoundary::find(const QString& key) {
    const auto it = boundaries().constFind(key);
    return it == boundaries().cend() ? nullptr : it->data();
}
