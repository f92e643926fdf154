#pragma once

#include <QObject>
#include <QQmlEngine>

// The sizes of a bottom sheet: how tall it may be and what it leaves free at the bottom.
class AppSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The wanted height, at most 90 % of the screen above the keyboard, never below 0.
    Q_INVOKABLE static qreal maxHeight(qreal screenHeight, qreal keyboardHeight, qreal wanted);
    // The system's padding under a sheet's last control (a phone's home-indicator area);
    // a desktop window has none.
    Q_INVOKABLE static qreal bottomInset() { return 0; }
};
