#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The reduce-motion accessibility setting: when on, views show their end state at once
// instead of animating towards it. This desktop offers no such system setting, so it is
// a setting of the app's own, kept in the preferences store.
class ReduceMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    static ReduceMotion& instance();
    static ReduceMotion* create(QQmlEngine*, QJSEngine*);

    // Read from the store each time, so a change by another part of the app or a new
    // store (a fresh data folder) is seen at the next read.
    bool enabled() const;
    void setEnabled(bool enabled);

    static const QString kPreferenceKey;

signals:
    void enabledChanged();

private:
    ReduceMotion() = default;
};
