#pragma once

#include <QJsonValue>
#include <QString>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

// This device's messaging token on the backend, through its two database functions;
// the backend keeps it under the caller's session. Each throws when the request fails.
class PushTokenRepository {
public:
    struct Registration {
        QString token;
        QString language;
        bool notificationsEnabled = false;
        QJsonValue appVersion;  // null when unknown
    };

    PushTokenRepository() : backend_({}) {}

    QCoro::Task<void> registerToken(Registration registration);
    QCoro::Task<void> unregisterToken(QString token);

private:
    BackendSource backend_;
};
