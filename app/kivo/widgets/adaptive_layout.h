#pragma once

#include <QObject>
#include <QQmlEngine>
#include <qcoro/qcorotask.h>

// Sizes that keep the phone layout usable on wide screens and with the keyboard open.
class AdaptiveLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Empty space left and right of a page at most maxWidth wide.
    Q_INVOKABLE static qreal sideSpace(qreal screenWidth, qreal maxWidth);
    // A system padding of the page once the side space has taken its share.
    Q_INVOKABLE static qreal reducedPadding(qreal padding, qreal side);
};

// Takes the input focus from whatever holds it, which closes the on-screen keyboard.
QCoro::Task<void> hideKeyboard();
