/*
 * Keeps the pointer to the process's client, set by initialize() or install(), and wraps it for
 * callers. Until one of them has set it, instance() throws; once a client is in place,
 * initialize() does nothing.
 */
#include "backend/supabase/supa_flow.h"

#include "platform/backend_client/session_store.h"
#include "platform/build_settings/build_settings.h"

#include <memory>
#include <stdexcept>

namespace {

BackendClient* installedClient = nullptr;
std::unique_ptr<BackendClient> ownClient;

}  // namespace

QCoro::Task<void> SupaFlow::initialize() {
    if (installedClient) co_return;
    const BuildSettings& settings = BuildSettings::instance();
    ownClient = std::make_unique<BackendClient>(BackendClient::Options{
        settings.backendUrl, settings.anonKey, QStringLiteral("dovra-app/") + settings.appVersion,
        SessionStore::defaultPath()});
    // Set before the wait, so client() already works while the session is being refreshed, and a
    // second initialize() returns without waiting for it.
    installedClient = ownClient.get();
    co_await ownClient->ensureFreshSession();
}

SupaFlow& SupaFlow::instance() {
    if (!installedClient) throw std::logic_error("SupaFlow used before initialize");
    static SupaFlow* flow = nullptr;
    // client_ is a reference and cannot be pointed elsewhere, so a changed client needs a new
    // wrapper; the old one is deleted.
    if (!flow || &flow->client_ != installedClient) {
        delete flow;
        flow = new SupaFlow(*installedClient);
    }
    return *flow;
}

void SupaFlow::install(BackendClient* client) { installedClient = client; }
