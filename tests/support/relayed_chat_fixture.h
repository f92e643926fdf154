#pragma once

#include <QDir>
#include <QUrl>

#include "pending_chat_fixture.h"
#include "services/connectivity/internet_checker.h"
#include "tcp_relay.h"

// The chat page and the offline queue with the app reaching the backend only through a
// relay the test controls: the backend can be stopped by its pid and started again on
// another port (the relay follows it), replies can be lost with the link, and the
// connection is probed for real, at the backend's health address behind the relay.
class RelayedChatTest : public PendingChatTest {
protected:
    void SetUp() override {
        PendingChatTest::SetUp();
        if (HasFatalFailure()) return;
        relay = std::make_unique<TcpRelay>(quint16(backend.port()));
        ASSERT_TRUE(relay->listen());
        // Function calls too (the parser, the voice transcription) go through the relay.
        BuildSettings settings = BuildSettings::instance();
        settings.backendUrl = relay->baseUrl();
        BuildSettings::install(settings);
        SupaFlow::install(nullptr);
        client = std::make_unique<BackendClient>(BackendClient::Options{
            relay->baseUrl(), BuildSettings::instance().anonKey, "dovra-tests", QDir(root()).filePath("relayed-session.json")});
        SupaFlow::install(client.get());
        ASSERT_EQ(runTask(client->signInWithPassword("demo@dovra.local", "demo-password")).userId(), userId);

        const QList<InternetProbe> probes{{QUrl(relay->baseUrl() + "/auth/v1/health"), true}};
        ConnectivityService::install(std::make_unique<ConnectivityService>(std::make_unique<ScriptedInterfaces>(true),
                                                                           std::make_unique<HttpInternetChecker>(probes, 3000)));
        ConnectivityService::instance().followUnansweredRequests(*client, 100);
        ASSERT_TRUE(runTask(ConnectivityService::instance().checkConnection()));
        // The queue follows the service installed now.
        restartQueue();
    }

    void TearDown() override {
        page.reset();
        PendingChatParseService::install(nullptr);
        ConnectivityService::install(nullptr);
        SupaFlow::install(nullptr);
        client.reset();
        relay.reset();
        PendingChatTest::TearDown();
    }

    // The server comes back, on another port behind the same address.
    void restartBackend() {
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        const bool started = backend.start();
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started) << backend.output().toStdString();
        relay->retarget(quint16(backend.port()));
    }

    bool queueSettled() { return queue().items().isEmpty() && !queue().isProcessing(); }

    // An attempt that gives up on a lost reply is simply tried again, as a later
    // occasion would, until the queue is empty or out of attempts.
    void replayUntilSettled() {
        for (int attempt = 0; attempt < PendingChatParseService::kMaxAttempts && !queueSettled(); ++attempt) {
            waitUntil([&] { return !queue().isProcessing(); }, 20000);
            if (!queue().items().isEmpty()) runTask(queue().processQueue(), 20000);
        }
    }

    // The photos stored for the demo user.
    QStringList storedPhotos() {
        return QDir(QDir(backend.dataDir()).filePath("storage/input-image/" + userId)).entryList(QDir::Files);
    }

    std::unique_ptr<TcpRelay> relay;
};
