#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The share dialog's picture texts, for the app's window to hand to it.
class SharePictureTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString savePicture(const QString& languageCode) const;
    Q_INVOKABLE QString saveFailed(const QString& languageCode) const;
};
