#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Device haptics. This machine has no vibration motor, so an impact only counts what
// was asked for; the count lets tests see that a gesture gave its feedback.
class HapticFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Impact { Light, Medium, Heavy, Selection };

    static HapticFeedback& instance();
    static HapticFeedback* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void mediumImpact() { impact(Impact::Medium); }
    void impact(Impact kind);

    int count(Impact kind) const { return counts_[int(kind)]; }
    void resetCounts() { counts_[0] = counts_[1] = counts_[2] = counts_[3] = 0; }

private:
    using QObject::QObject;
    int counts_[4] = {0, 0, 0, 0};
};
