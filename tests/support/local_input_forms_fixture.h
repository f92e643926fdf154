#pragma once

#include <QDir>
#include <memory>

#include "forms_fixture.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/powersync/power_sync_service.h"

// The transaction forms with "input" local-first: sync on (its server unreachable), so
// each write lands in the user's local database, which the sync later uploads.
class LocalInputFormsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        if (HasFatalFailure()) return;
        auto config = std::make_unique<RemoteConfigService>(QStringLiteral("http://127.0.0.1:1/unreachable"),
                                                            QDir(root()).filePath("remote-config-cache.json"));
        config->setDefaults({{QStringLiteral("powersync_enabled"), QStringLiteral("true")},
                             {QStringLiteral("powersync_tables"), QStringLiteral("input")}});
        RemoteConfigService::install(std::move(config));
        PowerSyncService::resetForTesting();
        runTask(PowerSyncService::instance().initialize());
        ASSERT_TRUE(PowerSyncService::instance().initialized());
    }
    void TearDown() override {
        PowerSyncService::resetForTesting();
        RemoteConfigService::install(nullptr);
        FormsTest::TearDown();
    }
};
