#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Names one element of a page as a coach mark's target: the page's view attaches the
// item (WalkthroughWrapperExtension.qml inside it), and the state asks whether it is on screen.
class CoachMarkTargetKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a page state")
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)

public:
    using QObject::QObject;

    QQuickItem* item() const { return item_; }
    // Attached to an element that is shown in a window.
    bool isMounted() const { return item_ && item_->window() && item_->isVisible(); }

    Q_INVOKABLE void attach(QQuickItem* item);
    // Only the item attached last lets go.
    Q_INVOKABLE void detach(QQuickItem* item);

signals:
    void itemChanged();

private:
    QPointer<QQuickItem> item_;
};
