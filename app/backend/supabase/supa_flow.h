#pragma once

#include "platform/backend_client/backend_client.h"

#include <qcoro/qcorotask.h>

// The one backend client of the process.
class SupaFlow {
public:
    // Prepares the client from the build settings; the session kept from the last run
    // is restored and refreshed ahead of its expiry.
    static QCoro::Task<void> initialize();
    static SupaFlow& instance();
    static BackendClient& client() { return instance().client_; }

    // Tests put a client of their own in place (it is not owned).
    static void install(BackendClient* client);

private:
    explicit SupaFlow(BackendClient& client) : client_(client) {}
    BackendClient& client_;
};
