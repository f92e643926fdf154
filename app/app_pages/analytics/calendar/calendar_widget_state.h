#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "services/connectivity/connectivity_mixin.h"

// The spending calendar's page: a title and a close button over the calendar, which
// reads its month again whenever the connection comes or goes.
class CalendarWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CalendarWidgetState(QObject* parent = nullptr);
    ~CalendarWidgetState() override;

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void close();

signals:
    // The connection came or went: the calendar reads its month again.
    void connectionChanged();

private:
    bool started_ = false;
};
