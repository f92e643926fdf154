#pragma once

#include <qcoro/qcorotask.h>

// The system's app-tracking permission. This desktop has no such prompt: a request
// answers at once that tracking is not determined, so advertiser tracking stays off.
class TrackingPermission {
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    static QCoro::Task<Status> request();
    static Status status() { return Status::NotDetermined; }
};

// Asks for the tracking permission, then lets the ads layer pick up the answer.
QCoro::Task<void> requestATT();
