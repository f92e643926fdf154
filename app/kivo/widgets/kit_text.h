#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The kit's own texts by catalogue key ("er4f237b", "featoff1", ...), in the app's
// language, for C++ and for the kit's views.
class KitText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString lookup(const QString& key);
};
