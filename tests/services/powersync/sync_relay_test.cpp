#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QUuid>
#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/sync_client/crud_set_aside.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "sync_backend_fixture.h"
#include "tcp_relay.h"

namespace {

// What a refresh of the backend client's session came to: "refreshed" or the error code.
QCoro::Task<QString> refreshOutcome(BackendClient* client) {
    try {
        co_await client->refreshSession();
    } catch (const BackendError& e) {
        co_return e.code();
    }
    co_return QStringLiteral("refreshed");
}

// The app reaches the backend (REST, auth and the sync stream) only through a relay the
// test controls; the backend sends keep-alives every 200 ms and the client's waits are
// short, so every bound below is a matter of seconds.
class RelayedSyncTest : public SyncBackendTest {
protected:
    static constexpr int kKeepAliveMs = 200;

    QStringList backendArguments() override { return {"--sync-keepalive-ms", QString::number(kKeepAliveMs)}; }
    QString appBackendUrl() override {
        if (!relay) {
            relay = std::make_unique<TcpRelay>(quint16(backend.port()));
            if (!relay->listen()) ADD_FAILURE() << "the relay cannot listen";
        }
        return relay->baseUrl();
    }

    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SyncTimings timings;
        timings.retryDelayMs = 100;
        timings.maxReconnectDelayMs = 800;
        timings.keepAliveIntervalMs = kKeepAliveMs;
        timings.missedKeepAlives = 3;
        timings.requestTimeoutMs = 1000;
        sync().setTimings(timings);
        wallet = ownWallet();
    }
    void TearDown() override {
        SyncBackendTest::TearDown();
        relay.reset();
    }

    PowerSyncService& sync() { return PowerSyncService::instance(); }
    qint64 ownWallet() {
        return runTask(RepositoryRegistry::instance().wallet().insert({{"name", "Cash"}, {"user_id", userId}})).id();
    }
    // Local rows written in one transaction, so they form one upload transaction.
    QStringList queueTransaction(const QStringList& items, qint64 walletId) {
        QStringList ids;
        for (int i = 0; i < items.size(); ++i) ids << QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString owner = userId;
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        std::function<void(SqliteConnection&)> write = [items, ids, walletId, owner, now](SqliteConnection& c) {
            for (int i = 0; i < items.size(); ++i)
                c.execute("INSERT INTO input (id, user_id, item, amount, wallet_id, date, created_at) "
                          "VALUES (?, ?, ?, 4.5, ?, '2025-05-01', ?)",
                          {ids[i], owner, items[i], walletId, now});
        };
        runTask(db().writeTransaction(std::move(write)));
        return ids;
    }
    QJsonArray backendInput(const QString& clientUuid, const QString& token) {
        return http->get(QStringLiteral("/rest/v1/input?client_uuid=eq.") + clientUuid, token).array();
    }
    void signIn(const QString& address) { runTask(client->signInWithPassword(address, kPassword)); }
    void signOut() {
        runTask(client->signOut());
        runTask(sync().closeForSignOut());
    }
    QList<TcpRelay::Request> requestsTo(const QByteArray& pathPrefix) const {
        QList<TcpRelay::Request> out;
        for (const TcpRelay::Request& r : relay->requests())
            if (r.path.startsWith(pathPrefix)) out << r;
        return out;
    }

    std::unique_ptr<TcpRelay> relay;
    qint64 wallet = 0;
};

TEST_F(RelayedSyncTest, AnUploadCaughtByAChangeOfUserNeverUsesTheNewSessionAndGoesUpAsItsOwnUserLater) {
    const QString annToken = client->currentSession()->accessToken;
    const QStringList rows = queueTransaction({"Coffee", "Cake"}, wallet);
    // The backend stores the first row; its answer stays out while the users change.
    relay->holdRepliesToRequestContaining("POST /rest/v1/input");
    LogCapture log;
    runTask(sync().connect());
    ASSERT_TRUE(waitUntil([&] { return relay->holdingReplies(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return backendInput(rows[0], annToken).size() == 1; }, 15000));

    signOut();
    const QString bob = signUp(email("bob")).userId();
    runTask(sync().connect());
    ASSERT_EQ(sync().userId(), bob);
    relay->releaseHeldReplies();
    // The old upload usually says it stopped; on a loaded machine it may instead end
    // before its next request is due. Either way what counts is checked below: no
    // request with Bob's session, and every row up as Ann's once she is back.
    waitUntil([&] { return log.contains("stopped, the transaction stays queued"); }, 5000);
    EXPECT_TRUE(backendInput(rows[1], annToken).isEmpty());

    signOut();
    signIn(email());
    runTask(sync().connect());
    ASSERT_EQ(sync().userId(), userId);
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
    const QString annAgain = client->currentSession()->accessToken;
    for (const QString& id : rows) {
        const QJsonArray stored = backendInput(id, annAgain);
        ASSERT_EQ(stored.size(), 1) << id.toStdString();
        EXPECT_EQ(stored.first().toObject().value("user_id").toString(), userId);
    }
    const auto writes = requestsTo("/rest/v1/input");
    EXPECT_GT(writes.size(), 3);  // the first try, then all of it again once Ann is back
    for (const TcpRelay::Request& r : writes)
        EXPECT_EQ(tokenSubject(r.bearer), userId) << r.method.constData() << " " << r.path.constData();
}

TEST_F(RelayedSyncTest, ARefreshAnsweredAfterAChangeOfUserLeavesTheNewUsersSession) {
    relay->holdRepliesToRequestContaining("grant_type=refresh_token");
    QCoro::Task<QString> refreshing = refreshOutcome(client.get());
    ASSERT_TRUE(waitUntil([&] { return relay->holdingReplies(); }, 5000));
    signOut();
    const QString bob = signUp(email("bob")).userId();
    relay->releaseHeldReplies();
    EXPECT_EQ(runTask(std::move(refreshing)), QStringLiteral("session_replaced"));
    ASSERT_TRUE(client->currentSession());
    EXPECT_EQ(client->currentSession()->userId(), bob);
}

TEST_F(RelayedSyncTest, AfterASilentCutAQueuedWriteAndAServerChangeArriveWithinABound) {
    const QString token = client->currentSession()->accessToken;
    runTask(sync().connect());
    ASSERT_TRUE(runTask(sync().waitForFirstSync(std::chrono::milliseconds(10000))));
    ASSERT_TRUE(waitUntil([&] { return sync().status() == SyncConnectionStatus::Connected; }, 5000));

    relay->cutSilently();
    const QStringList local = queueTransaction({"Written offline"}, wallet);
    const QString remote = QUuid::createUuid().toString(QUuid::WithoutBraces);
    http->insert("input", {{"client_uuid", remote}, {"item", "From elsewhere"}, {"amount", 3}, {"wallet_id", wallet}, {"user_id", userId}},
                 {userId, token, {}});
    // The stream is found dead within a few keep-alives, and the app says so.
    ASSERT_TRUE(waitUntil([&] { return sync().status() != SyncConnectionStatus::Connected; }, 3000));
    waitUntil([] { return false; }, 1500);  // a cut longer than every time-out and wait
    EXPECT_NE(sync().status(), SyncConnectionStatus::Connected);
    EXPECT_EQ(queued(), 1);

    relay->restore();
    QElapsedTimer sinceRestore;
    sinceRestore.start();
    const auto arrivedHere = [&] {
        return runTask(db().getOptional("SELECT 1 FROM input WHERE id = ?", {remote})).has_value();
    };
    ASSERT_TRUE(waitUntil([&] { return backendInput(local[0], token).size() == 1 && arrivedHere(); }, 5000))
        << "queued: " << queued() << ", server change here: " << arrivedHere();
    EXPECT_EQ(sync().status(), SyncConnectionStatus::Connected);
    RecordProperty("restore_to_both_ms", int(sinceRestore.elapsed()));
}

TEST_F(RelayedSyncTest, AWriteForbiddenAgainWithAFreshSessionIsSetAsideWithItsErrorAndTheQueueMovesOn) {
    // A wallet of another user, which this one may not write into.
    const TestUser other = http->signUp(email("bob"));
    const qint64 theirs = http->insert("wallet", {{"name", "Bob's"}, {"user_id", other.id}}, other).value("id").toInteger();
    const QStringList refused = queueTransaction({"Not mine"}, theirs);
    const QStringList behind = queueTransaction({"Mine", "Also mine"}, wallet);
    LogCapture log;
    runTask(sync().connect());
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));

    const QString token = client->currentSession()->accessToken;
    for (const QString& id : behind) EXPECT_EQ(backendInput(id, token).size(), 1) << id.toStdString();
    EXPECT_TRUE(http->get(QStringLiteral("/rest/v1/input?client_uuid=eq.") + refused[0], other.token).array().isEmpty());
    EXPECT_EQ(runTask(sync().setAsideEntryCount()), 1);
    const auto kept = runTask(db().getOptional("SELECT row_id, data, error FROM ps_crud_set_aside"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value("row_id").toString(), refused[0]);
    EXPECT_TRUE(kept->value("data").toString().contains("Not mine"));
    EXPECT_TRUE(kept->value("error").toString().contains("403")) << kept->value("error").toString().toStdString();
    EXPECT_TRUE(log.contains("[PowerSync upload] setting aside a transaction refused with a fresh session"));
    EXPECT_FALSE(log.contains("discarding"));

    // Refused, then a fresh session, then refused again.
    QStringList order;
    for (const TcpRelay::Request& r : relay->requests()) {
        if (r.method == "POST" && r.path == "/rest/v1/input") order << "insert";
        if (r.path.startsWith("/auth/v1/token?grant_type=refresh_token")) order << "refresh";
    }
    EXPECT_EQ(order.mid(0, 3), (QStringList{"insert", "refresh", "insert"}));
    // Set aside, not lost: still there after a reopen.
    signOut();
    signIn(email());
    runTask(sync().initialize());
    EXPECT_EQ(runTask(sync().setAsideEntryCount()), 1);
}

}  // namespace
