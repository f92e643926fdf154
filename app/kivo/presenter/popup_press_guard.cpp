#include "kivo/presenter/popup_press_guard.h"

#include <QCoreApplication>
#include <QPointerEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

PopupPressGuard::PopupPressGuard(QQuickItem* parent) : QQuickItem(parent) {}

void PopupPressGuard::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        if (window_) window_->removeEventFilter(this);
        window_ = value.window;
        layer_ = nullptr;
        if (window_) window_->installEventFilter(this);
    }
    QQuickItem::itemChange(change, value);
}

// The overlay Qt Quick Controls lays over the window's content, made on first use.
QQuickItem* PopupPressGuard::findLayer() const {
    if (!window_) return nullptr;
    const QList<QQuickItem*> children = window_->contentItem()->childItems();
    for (QQuickItem* child : children)
        if (child->inherits("QQuickOverlay")) return child;
    return nullptr;
}

bool PopupPressGuard::onLayer(const QPointF& scenePosition) {
    if (!layer_) layer_ = findLayer();
    if (!layer_) return false;
    const QList<QQuickItem*> children = layer_->childItems();
    for (QQuickItem* child : children) {
        // The toast lets a press go on to what it covers (the page's bottom button).
        if (child->objectName() == QLatin1String("appToast")) continue;
        if (child->isVisible() && child->isEnabled() && child->opacity() > 0 &&
            child->contains(child->mapFromScene(scenePosition)))
            return true;
    }
    return false;
}

void PopupPressGuard::cancelGrabsBelow(QPointerEvent* event) {
    auto* device = const_cast<QPointingDevice*>(event->pointingDevice());
    for (const QEventPoint& point : event->points()) {
        if (point.state() != QEventPoint::Pressed) continue;
        const QList<QPointer<QObject>> grabbers = event->passiveGrabbers(point);
        for (const QPointer<QObject>& grabber : grabbers) {
            if (!grabber || !layer_) continue;
            // A pointer handler names its item as `parent`; an item is its own.
            QQuickItem* item = qobject_cast<QQuickItem*>(grabber.data());
            const bool handler = !item;
            if (handler) item = grabber->property("parent").value<QQuickItem*>();
            if (!item || layer_->isAncestorOf(item)) continue;
            // Told as a cancel, a tap handler forgets the press (no tap, no long press).
            if (handler && device) emit device->grabChanged(grabber, QPointingDevice::CancelGrabPassive, event, point);
            if (grabber) event->removePassiveGrabber(point, grabber);
        }
    }
}

bool PopupPressGuard::eventFilter(QObject* watched, QEvent* event) {
    if (delivering_ || watched != window_ || !event->isPointerEvent()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) return deliverWheel(static_cast<QWheelEvent*>(event));
    auto* pointer = static_cast<QPointerEvent*>(event);
    bool pressOnLayer = false;
    for (const QEventPoint& point : pointer->points())
        if (point.state() == QEventPoint::Pressed && onLayer(point.scenePosition())) pressOnLayer = true;
    if (!pressOnLayer) return QObject::eventFilter(watched, event);
    // Delivered here, so that the grabs the page's handlers took are undone at once.
    delivering_ = true;
    QPointer<PopupPressGuard> self(this);
    QCoreApplication::sendEvent(watched, event);
    if (!self) return true;
    delivering_ = false;
    cancelGrabsBelow(pointer);
    return true;
}

// The controls' overlay watches the window too, after this guard, and drops a wheel
// turn over a popup that opened over another modal one (the file picker over the import
// sheet): the scene never sees it. A turn over the popup layer goes to the scene from
// here, past the window's other filters; the popup's own stop keeps it from the page.
bool PopupPressGuard::deliverWheel(QWheelEvent* wheel) {
    if (!onLayer(wheel->scenePosition())) return false;
    QPointer<PopupPressGuard> self(this);
    delivering_ = true;
    // The window's own handler, called directly: a sendEvent would pass the filters again.
    static_cast<QObject*>(window_.data())->event(wheel);
    if (self) delivering_ = false;
    return true;
}
