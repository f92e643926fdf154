/*
 * Takes the anon key from a one-off run of the backend on the same database, installs it with the
 * base URL as build settings, then signs the demo user in through a new client.
 */
#include "demo_sign_in.h"

#include <QDir>

#include "backend/supabase/supa_flow.h"
#include "event_loop.h"
#include "platform/build_settings/build_settings.h"

DemoSignIn signInDemoUser(const BackendProcess& backend, const QString& sessionFolder, const QString& clientInfo) {
    const QString key = backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"});
    BuildSettings settings;
    settings.backendUrl = backend.baseUrl();
    settings.anonKey = key;
    BuildSettings::install(settings);
    DemoSignIn demo;
    demo.client = std::make_unique<BackendClient>(
        BackendClient::Options{backend.baseUrl(), key, clientInfo, QDir(sessionFolder).filePath("session.json")});
    // SupaFlow gets a plain pointer, which stays good when the unique_ptr moves to the caller.
    SupaFlow::install(demo.client.get());
    demo.userId = runTask(demo.client->signInWithPassword("demo@dovra.local", "demo-password")).userId();
    return demo;
}
