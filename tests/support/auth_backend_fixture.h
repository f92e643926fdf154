#pragma once

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

#include "app_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "backend/supabase/supa_flow.h"
#include "backend_process.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "platform/build_settings/build_settings.h"
#include "platform/identity_provider/identity_provider.h"
#include "services/push_notifications/push_notification_service.h"

// A real dovra-backend that accepts reset links to the app's web host, the app's
// backend client over it, and an identity provider whose chooser picks `idpAccount`
// (none: the user closes the chooser).
class AuthBackendTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        ASSERT_TRUE(backend.start({"--allow-redirect", "https://dovra.app"})) << backend.output().toStdString();
        BuildSettings settings;
        settings.backendUrl = backend.baseUrl();
        settings.anonKey = backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"});
        settings.webHost = QStringLiteral("dovra.app");
        BuildSettings::install(settings);
        makeClient();
        AppPresenter::install(nullptr);
        PushNotificationService::reset();
        resetCurrentUserForTesting();
        provider.setAccountChooser([this](IdentityProviderKind) -> QCoro::Task<std::optional<IdentityAccount>> {
            co_return std::optional<IdentityAccount>(idpAccount);  // a copy: co_return moves from lvalues
        });
        IdentityProvider::install(&provider);
    }
    void TearDown() override {
        IdentityProvider::install(nullptr);
        resetCurrentUserForTesting();
        PushNotificationService::reset();
        SupaFlow::install(nullptr);
        client.reset();
        AppPresenter::install(nullptr);
        backend.stop();
        BuildSettings::install(BuildSettings{});
        DataRootTest::TearDown();
    }

    // A new client over the same stored session, as after a restart of the app.
    void makeClient() {
        SupaFlow::install(nullptr);
        client.reset();
        client = std::make_unique<BackendClient>(BackendClient::Options{
            backend.baseUrl(), BuildSettings::instance().anonKey, "dovra-tests", sessionFile()});
        SupaFlow::install(client.get());
    }
    QString sessionFile() const { return QDir(root()).filePath("session.json"); }
    QString email(const QString& who = QStringLiteral("ann")) const {
        return who + QStringLiteral("-%1@example.com").arg(QFileInfo(root()).fileName().toLower());
    }
    QString toast() const { return AppPresenter::instance().toastMessage(); }

    // The link of the newest mail in the backend's outbox, followed like a browser
    // would: the address it redirects to, with the session in its fragment.
    QUrl followNewestResetLink() {
        QDir outbox(QDir(backend.dataDir()).filePath("outbox"));
        const QStringList mails = outbox.entryList({"*.json"}, QDir::Files, QDir::Name);
        if (mails.isEmpty()) return {};
        QFile file(outbox.filePath(mails.last()));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QString link = QJsonDocument::fromJson(file.readAll()).object().value("link").toString();
        QNetworkAccessManager network;
        QNetworkRequest request{QUrl(link)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = network.get(request);
        waitUntil([reply] { return reply->isFinished(); });
        const QUrl target = reply->header(QNetworkRequest::LocationHeader).toUrl();
        reply->deleteLater();
        return target;
    }

    BackendProcess backend;
    std::unique_ptr<BackendClient> client;
    IdentityProvider provider;
    std::optional<IdentityAccount> idpAccount;
};
