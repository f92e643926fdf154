#pragma once

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

#include "backend_http.h"
#include "backend/supabase/supa_flow.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/backend_client/backend_client.h"
#include "platform/build_settings/build_settings.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/powersync/power_sync_service.h"

// A real dovra-backend with one signed-in user, the app's backend client installed as
// SupaFlow's, remote switches that make the given tables local-first, and that user's
// local database opened (not connected to the sync stream until a test asks).
class SyncBackendTest : public DataRootTest {
protected:
    static constexpr const char* kAdminToken = "sync-admin-token";
    static constexpr const char* kPassword = "a-long-password-1";

    void SetUp() override {
        DataRootTest::SetUp();
        if (!schemaDescribed()) GTEST_SKIP() << "the backend's schema description is not in this checkout";
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        const bool started = backend.start(backendArguments());
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started) << backend.output().toStdString();
        http = std::make_unique<BackendHttp>(backend);
        BuildSettings settings;
        settings.backendUrl = appBackendUrl();
        settings.anonKey = http->anonKey();
        BuildSettings::install(settings);
        client = std::make_unique<BackendClient>(
            BackendClient::Options{appBackendUrl(), http->anonKey(), "dovra-tests", QDir(root()).filePath("session.json")});
        SupaFlow::install(client.get());
        userId = signUp(email()).userId();
        setLocalFirst(QStringLiteral("input,wallet,category,subcategory,profile"));
        PowerSyncService::resetForTesting();
        PowerSyncService::instance().setRetryDelayMs(100);
        runTask(PowerSyncService::instance().initialize());
        ASSERT_TRUE(PowerSyncService::instance().initialized());
    }

    void TearDown() override {
        PowerSyncService::resetForTesting();
        RemoteConfigService::install(nullptr);
        SupaFlow::install(nullptr);
        client.reset();
        // Abruptly: a backend with a sync stream open takes seconds to stop politely.
        backend.kill();
        BuildSettings::install(BuildSettings{});
        DataRootTest::TearDown();
    }

    // What the backend is started with, and where the app reaches it (a relay may stand between).
    virtual QStringList backendArguments() { return {}; }
    virtual QString appBackendUrl() { return backend.baseUrl(); }

    QString email(const QString& who = QStringLiteral("ann")) const {
        return QStringLiteral("%1-%2@example.com").arg(who, QFileInfo(root()).fileName());
    }

    AuthSession signUp(const QString& address) { return runTask(client->signUp(address, kPassword)); }

    // Remote switches: sync on, these tables local-first (empty: none).
    void setLocalFirst(const QString& tables, bool enabled = true) {
        auto config = std::make_unique<RemoteConfigService>(QStringLiteral("http://127.0.0.1:1/unreachable"),
                                                            QDir(root()).filePath("remote-config-cache.json"));
        config->setDefaults({{QStringLiteral("powersync_enabled"), enabled ? QStringLiteral("true") : QStringLiteral("false")},
                             {QStringLiteral("powersync_tables"), tables}});
        RemoteConfigService::install(std::move(config));
    }

    // A fault the backend serves for requests below the path (see devbackend/README.md).
    void injectFault(const QJsonObject& fault) {
        const HttpResult r = http->admin("POST", QStringLiteral("/admin/v1/faults"), fault, kAdminToken);
        ASSERT_EQ(r.status, 204) << r.body.constData();
    }
    void clearFaults() { http->admin("DELETE", QStringLiteral("/admin/v1/faults"), {}, kAdminToken); }

    // What the backend holds, read as the signed-in user.
    QJsonArray backendRows(const QString& pathAndQuery) {
        return http->get(QStringLiteral("/rest/v1/") + pathAndQuery, client->currentSession()->accessToken).array();
    }

    SyncDatabase& db() { return PowerSyncService::instance().db(); }
    int queued() { return runTask(PowerSyncService::instance().queuedEntryCount()); }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    std::unique_ptr<BackendClient> client;
    QString userId;
};
