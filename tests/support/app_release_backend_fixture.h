#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "backend_process.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/util/clock.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/app_update/app_update_config.h"

// A dovra-backend that answers the newest release and the update rules from the
// operator's files the test writes, the app's remote configuration bound to it, and a
// clock pinned to 1 March 2026, noon.
class AppReleaseBackendTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        ASSERT_TRUE(backend.start()) << backend.output().toStdString();
        auto pinned = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        clock = pinned.get();
        Clock::install(std::move(pinned));
        AppUpdateConfig::initialize();
    }
    void TearDown() override {
        AppUpdateConfig::reset();
        RemoteConfigService::install(nullptr);
        backend.stop();
        DataRootTest::TearDown();
    }

    QString releaseEndpoint() const { return backend.baseUrl() + QStringLiteral("/app-release/v1/latest"); }
    // The newest release the backend answers.
    void serveRelease(const QJsonObject& release) { writeBesideDatabase("app-release.json", release); }
    // The update rules, fetched by the next refresh.
    void serveRules(const QJsonObject& rules) {
        writeBesideDatabase("remote-config.json", rules);
        auto config = std::make_unique<RemoteConfigService>(backend.baseUrl() + QStringLiteral("/remote-config/v1"),
                                                            QDir(root()).filePath(QStringLiteral("remote-config-cache.json")));
        config->setConfigSettings(10000, 0);
        RemoteConfigService::install(std::move(config));
    }

    BackendProcess backend;
    FixedClock* clock = nullptr;

private:
    void writeBesideDatabase(const char* name, const QJsonObject& values) {
        QFile file(QDir(backend.dataDir()).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(values).toJson());
    }
};
