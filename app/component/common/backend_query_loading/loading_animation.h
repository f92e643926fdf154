#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <functional>

// The large loading animation, chosen by the remote value "loadingAnimation".
struct LoadingAnimation {
    Q_GADGET
    QML_VALUE_TYPE(loadingAnimation)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString assetPath MEMBER assetPath)
    Q_PROPERTY(qreal size MEMBER size)
    Q_PROPERTY(bool hideText MEMBER hideText)
public:
    QString id;
    QString assetPath;
    qreal size = 0;
    bool hideText = false;

    // The entry for a key, trimmed; any key not in the table (the empty one too)
    // gives the default coin.
    static LoadingAnimation forId(const QString& key);
    // The entry for the current remote value.
    static LoadingAnimation current();
    // Where the remote value is read; the remote configuration installs its reader.
    static void setRemoteValueReader(std::function<QString()> reader);
};

class LoadingAnimations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static LoadingAnimation current() { return LoadingAnimation::current(); }
};
