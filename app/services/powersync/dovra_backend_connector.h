#pragma once

#include <QString>

#include "platform/backend_client/backend_error.h"
#include "platform/sync_client/sync_connector.h"

// The sync client's way to the backend for one user's database: that user's session as
// credentials, and the upload of one queued local transaction at a time to the backend
// tables. Every request goes out with that user's session; while nobody or another user
// is signed in, or once the database has closed, nothing goes out and the queue waits.
class DovraBackendConnector : public SyncBackendConnector {
public:
    // requestTimeoutMs: an upload request that gets no answer for this long fails.
    explicit DovraBackendConnector(QString userId, int requestTimeoutMs = 30000);

    QCoro::Task<std::optional<SyncCredentials>> fetchCredentials() override;
    QCoro::Task<void> uploadData(SyncDatabase& database) override;

    // What a refused upload means for its transaction. Session and Forbidden are first
    // met with a fresh session and one more try; a time-out, a rate limit or a server
    // fault keeps the transaction queued; a refusal of the data itself discards it; a
    // request forbidden again with a fresh session sets it aside.
    enum class Refusal { Transient, Session, Forbidden, BadData };
    static Refusal classify(const BackendError& error);

private:
    QString userId_;
    int requestTimeoutMs_;
};
