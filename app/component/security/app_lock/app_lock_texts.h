#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The app lock's texts for its QML views, in the language given (which the bindings pass,
// so a change of language reaches them).
class AppLockTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString lockedTitle(const QString& languageCode);
    Q_INVOKABLE static QString lockedBody(const QString& languageCode);
    Q_INVOKABLE static QString lockedUnavailable(const QString& languageCode);
    Q_INVOKABLE static QString unlock(const QString& languageCode);
    Q_INVOKABLE static QString appLock(const QString& languageCode);
    Q_INVOKABLE static QString requireUnlock(const QString& languageCode);
    Q_INVOKABLE static QString switchHint(const QString& languageCode);
};
