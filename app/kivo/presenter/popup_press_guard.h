#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPointerEvent;
class QQuickWindow;
class QWheelEvent;

// Keeps a press that lands on the popup layer (a popup or its dimmed backdrop) away
// from the page below, and brings a wheel turn there to the popup; a press on the
// toast goes on to what it covers. Qt hands every
// press to the pointer handlers of all items under it, even those a modal popup covers,
// so a tap handler of the page would fire through a dialog's choice. The guard delivers such a press itself and then cancels
// the grabs that handlers outside the layer took, as a grab taken over would be.
// It watches the window it is placed in; the layer is the window's overlay.
class PopupPressGuard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PopupPressGuard(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* findLayer() const;
    bool onLayer(const QPointF& scenePosition);
    // Cancels the passive grabs of the pressed points held outside the layer.
    void cancelGrabsBelow(QPointerEvent* event);
    // Delivers a wheel turn over the popup layer to the scene; false when it is elsewhere.
    bool deliverWheel(QWheelEvent* wheel);

    QPointer<QQuickItem> layer_;
    QPointer<QQuickWindow> window_;
    bool delivering_ = false;
};
