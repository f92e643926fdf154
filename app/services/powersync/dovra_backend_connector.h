#pragma once

#include "platform/backend_client/backend_error.h"
#include "platform/sync_client/sync_connector.h"

// The sync client's way to the backend: the signed-in user's session as credentials,
// and the upload of one queued local transaction at a time to the backend tables.
class DovraBackendConnector : public SyncBackendConnector {
public:
    QCoro::Task<std::optional<SyncCredentials>> fetchCredentials() override;
    QCoro::Task<void> uploadData(SyncDatabase& database) override;

    // What a refused upload means for its transaction. A refusal that may pass later
    // (an expired or refused session, a time-out, a rate limit, a server fault) keeps
    // the transaction queued; only a refusal of the data itself discards it.
    enum class Refusal { Transient, SessionTransient, BadData };
    static Refusal classify(const BackendError& error);
};
