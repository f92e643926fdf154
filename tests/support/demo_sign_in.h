#pragma once

#include <QString>
#include <memory>

#include "backend_process.h"
#include "platform/backend_client/backend_client.h"

// The app pointed at a started dovra-backend seeded with the demo user: the build
// settings name it, and a backend client (installed as SupaFlow's, its session kept
// in the folder) has the demo user signed in. The caller uninstalls the client from
// SupaFlow before dropping it. Plain code, so benchmarks use it as tests do.
struct DemoSignIn {
    std::unique_ptr<BackendClient> client;
    QString userId;
};

DemoSignIn signInDemoUser(const BackendProcess& backend, const QString& sessionFolder, const QString& clientInfo);
