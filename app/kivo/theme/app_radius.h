/*
 * Gives QML one shared set of corner radii, from 8 to 40, through a singleton with constant
 * properties. The getters are static constexpr, so C++ code can use the same values without an
 * instance.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The design system's corner radii, applied to all four corners.
class AppRadius : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal smAll READ smAll CONSTANT)
    Q_PROPERTY(qreal mdAll READ mdAll CONSTANT)
    Q_PROPERTY(qreal lgAll READ lgAll CONSTANT)
    Q_PROPERTY(qreal xxlAll READ xxlAll CONSTANT)
    Q_PROPERTY(qreal fullAll READ fullAll CONSTANT)
public:
    using QObject::QObject;
    static constexpr qreal smAll() { return 8; }
    static constexpr qreal mdAll() { return 12; }
    static constexpr qreal lgAll() { return 16; }
    static constexpr qreal xxlAll() { return 24; }
    static constexpr qreal fullAll() { return 40; }
};
