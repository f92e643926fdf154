#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

class SyncDatabase;

// What the sync client needs to reach the sync stream.
struct SyncCredentials {
    QString endpoint;
    QString token;
    std::optional<QDateTime> expiresAt;
};

// The app's side of the sync client: credentials for the stream, and the upload of
// queued local changes to the backend, one transaction per call.
class SyncBackendConnector {
public:
    virtual ~SyncBackendConnector() = default;
    // No credentials: the client stays disconnected until it asks again.
    virtual QCoro::Task<std::optional<SyncCredentials>> fetchCredentials() = 0;
    // Uploads (or discards) the oldest queued transaction and completes it; throws to
    // have the client retry the same transaction later.
    virtual QCoro::Task<void> uploadData(SyncDatabase& database) = 0;
};
