#pragma once

#include <QDir>
#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "platform/remote_config/remote_config_service.h"

// dovra-backend with its test bank, started with the bank settings a fixture names, the
// demo user signed in over HTTP too, the interface texts loaded, and the demo user's
// first wallet. A test may switch the language and the theme; they are put back after.
class BankBackendTest : public DemoBackendTest {
protected:
    // Environment settings of the backend's test bank, set only while it starts.
    virtual std::vector<std::pair<const char*, const char*>> bankSettings() const { return {}; }

    void SetUp() override {
        const auto settings = bankSettings();
        for (const auto& [name, value] : settings) qputenv(name, value);
        DemoBackendTest::SetUp();
        for (const auto& [name, value] : settings) qunsetenv(name);
        if (HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        http = std::make_unique<BackendHttp>(backend);
        demo = http->signInDemo();
        wallet = http->get("/rest/v1/wallet?user_id=eq." + userId + "&order=id.asc", demo.token).array().first()["id"].toInteger();
    }
    void TearDown() override {
        RemoteConfigService::install(nullptr);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::ThemeMode::Light);
        DemoBackendTest::TearDown();
    }

    // The remote switch of the bank features, as the remote configuration's default.
    void switchBankSync(bool on) {
        auto config = std::make_unique<RemoteConfigService>(QStringLiteral("http://127.0.0.1:1/unreachable"),
                                                            QDir(root()).filePath("remote-config-cache.json"));
        config->setDefaults({{QStringLiteral("bankSyncEnabled"), on ? QStringLiteral("true") : QStringLiteral("false")}});
        RemoteConfigService::install(std::move(config));
    }
    void useLook(const char* language, KivoTheme::ThemeMode mode) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
        KivoTheme::instance().setMode(mode);
    }

    // The wallet's transactions on the backend, those the PostgREST filter keeps.
    int walletInputs(const QString& filter = {}) {
        return int(http->get("/rest/v1/input?wallet_id=eq." + QString::number(wallet) + filter, demo.token).array().size());
    }

    std::unique_ptr<BackendHttp> http;
    TestUser demo;
    qint64 wallet = 0;
};
