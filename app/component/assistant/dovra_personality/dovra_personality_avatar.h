#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Which animation stands for the assistant's personality, and its box: the presets 4 to
// 8, the mystery robot for 9 and the custom personality 100, and a plain robot, a little
// smaller, for any other id.
class DovraPersonalityAvatar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The asset path inside the app ("assets/jsons/...").
    Q_INVOKABLE static QString assetFor(int personalityId);
    Q_INVOKABLE static QString sourceFor(int personalityId);  // its qrc URL
    Q_INVOKABLE static QSize sizeFor(int personalityId, bool large);
};
