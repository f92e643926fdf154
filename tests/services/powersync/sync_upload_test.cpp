/*
 * Follows local writes from the upload queue to the backend and checks what becomes of them when
 * the backend stores, refuses or delays them. Typically a row is written before connecting,
 * goOnline starts the upload, and waitUntil polls until the queue or the backend shows the result.
 * An empty queue does not tell success from a discard, so the tests also read the backend's rows
 * or the log. One test starts this same binary as a child and kills it during the upload;
 * SyncUploaderChild is that child's part and skips in a normal run.
 */
#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/app_directories/app_directories.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/powersync/dovra_backend_connector.h"
#include "sync_backend_fixture.h"

namespace {

class SyncUploadTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function; without this
        // check the insert below would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        wallet = runTask(RepositoryRegistry::instance().wallet().insert({{"name", "Cash"}, {"user_id", userId}})).id();
    }

    // Values in extra replace the defaults, since QJsonObject::insert overwrites an existing key:
    // an amount of 9 wins over 7.5. A client_uuid given there fixes the row's id.
    QString insertLocally(const QString& item, QJsonObject extra = {}) {
        QJsonObject data{{"item", item}, {"amount", 7.5}, {"wallet_id", wallet}, {"user_id", userId}, {"date", "2025-05-01"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) data.insert(it.key(), it.value());
        const InputRow row = runTask(RepositoryRegistry::instance().input().insert(data));
        return row.data().value("client_uuid").toString();
    }
    QJsonArray backendInputs(const QString& clientUuid) {
        return backendRows(QStringLiteral("input?client_uuid=eq.") + clientUuid);
    }
    void goOnline() { runTask(PowerSyncService::instance().connect()); }
    // False both when the row is missing and when it has no server_id yet, so it can be polled
    // right after the insert.
    bool localServerIdArrived(const QString& clientUuid) {
        const auto row = runTask(db().getOptional("SELECT server_id FROM input WHERE id = ?", {clientUuid}));
        return row && !row->value("server_id").isNull();
    }

    qint64 wallet = 0;
};

TEST_F(SyncUploadTest, OfflineInsertReachesTheBackendOnceOnlineAndComesBackWithItsServerId) {
    const QString uuid = insertLocally("Coffee", {{"is_audio", true}});
    EXPECT_EQ(queued(), 1);
    goOnline();
    ASSERT_TRUE(waitUntil([&] { return backendInputs(uuid).size() == 1; }, 10000));
    const QJsonObject stored = backendInputs(uuid).first().toObject();
    EXPECT_EQ(stored.value("item").toString(), QStringLiteral("Coffee"));
    // toBool gives false for a number, so a flag stored as 1 instead of true would fail here.
    EXPECT_EQ(stored.value("is_audio").toBool(), true);
    ASSERT_TRUE(waitUntil([&] { return localServerIdArrived(uuid); }, 10000));
    // No wait here: once the server_id has come down, the queue entry must already be gone.
    EXPECT_EQ(queued(), 0);
    const auto row = runTask(RepositoryRegistry::instance().input().queryByClientUuid(uuid));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id(), stored.value("id").toInteger());
}

TEST_F(SyncUploadTest, APutOfARowTheBackendHasBecomesAnUpdate) {
    const QString uuid = QStringLiteral("0a0a0a0a-1111-4222-8333-444455556666");
    http->insert("input", {{"client_uuid", uuid}, {"item", "Old"}, {"amount", 1}, {"wallet_id", wallet}, {"user_id", userId}},
                 {userId, client->currentSession()->accessToken, {}});
    // Not connected yet, so the local database does not know the backend's row and queues a whole
    // new one under the same id.
    insertLocally("New", {{"client_uuid", uuid}, {"amount", 9}});
    goOnline();
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
    const QJsonArray rows = backendInputs(uuid);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().toObject().value("item").toString(), QStringLiteral("New"));
    EXPECT_DOUBLE_EQ(rows.first().toObject().value("amount").toDouble(), 9);
}

TEST_F(SyncUploadTest, AnInsertThatCollidesIsRetriedAsAnUpdateAndNotDiscarded) {
    // Another user's row holds the id: the update finds nothing to change, the insert
    // collides ("23505"), and the transaction completes through the second update.
    const TestUser other = http->signUp(email("bob"));
    const QJsonObject theirWallet = http->insert("wallet", {{"name", "Bob"}, {"user_id", other.id}}, other);
    const QString uuid = QStringLiteral("0b0b0b0b-1111-4222-8333-444455556666");
    http->insert("input", {{"client_uuid", uuid}, {"item", "Bob's"}, {"wallet_id", theirWallet.value("id")}, {"user_id", other.id}},
                 other);
    LogCapture log;
    insertLocally("Mine", {{"client_uuid", uuid}});
    goOnline();
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
    // The queue would be just as empty after a discard; the log tells the two apart.
    EXPECT_FALSE(log.contains("discarding bad transaction"));
    const QJsonArray theirs =
        http->get(QStringLiteral("/rest/v1/input?client_uuid=eq.") + uuid, other.token).array();
    ASSERT_EQ(theirs.size(), 1);
    EXPECT_EQ(theirs.first().toObject().value("item").toString(), QStringLiteral("Bob's"));
}

TEST_F(SyncUploadTest, ADataErrorDiscardsTheTransactionAndATemporaryRefusalKeepsIt) {
    LogCapture log;
    // A category that does not exist: the backend refuses the row itself ("23503").
    const QString refused = insertLocally("Dangling", {{"category_id", 987654}});
    goOnline();
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
    EXPECT_TRUE(log.contains("[PowerSync upload] discarding bad transaction (4xx): "));
    EXPECT_TRUE(backendInputs(refused).isEmpty());

    // Session, time-out, rate-limit and server refusals pass: the transaction stays
    // queued while they last and goes up afterwards. A 403 that passes with a fresh
    // session is one of them.
    for (const auto& [status, times] : std::vector<std::pair<int, int>>{{401, 3}, {403, 1}, {408, 3}, {429, 3}, {503, 3}}) {
        // The connection from goOnline stays open, so these inserts go up by themselves. The 403
        // is injected once because a second one, after the session refresh, would have the
        // transaction set aside.
        injectFault({{"path", "/rest/v1/input"}, {"status", status}, {"times", times}});
        const QString uuid = insertLocally(QStringLiteral("Kept %1").arg(status));
        ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("status: %1").arg(status)); }, 10000)) << status;
        EXPECT_EQ(runTask(db().getOptional("SELECT 1 FROM ps_crud WHERE row_id = ?", {uuid})).has_value(), true) << status;
        ASSERT_TRUE(waitUntil([&] { return backendInputs(uuid).size() == 1; }, 10000)) << status;
        clearFaults();
    }
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
}

TEST_F(SyncUploadTest, MirroredTablesAreNeverUploaded) {
    // The local write does enter the queue, so it has to be dropped during the upload: the queue
    // goes from 1 to 0 while the backend still says "Cash". wallet holds the backend's id, hence
    // the match on server_id.
    runTask(db().execute("UPDATE wallet SET name = 'Only here' WHERE server_id = ?", {wallet}));
    EXPECT_EQ(queued(), 1);
    goOnline();
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
    EXPECT_EQ(backendRows(QStringLiteral("wallet?id=eq.%1").arg(wallet)).first().toObject().value("name").toString(),
              QStringLiteral("Cash"));
}

TEST(DovraBackendConnectorRefusal, OnlyRefusalsOfTheDataDiscard) {
    using R = DovraBackendConnector::Refusal;
    struct Case {
        int status;
        const char* code;
        R expected;
    };
    // The status alone does not decide: 400 with "22P02" is bad data, but 400 with "PGRST302" is a
    // session matter. 403 has a class of its own because it is tried again with a fresh session
    // before it is given up.
    const std::vector<Case> cases{
        {409, "23505", R::BadData},        {409, "23503", R::BadData},       {400, "22P02", R::BadData},
        {400, "42703", R::BadData},        {400, "PGRST204", R::BadData},    {406, "PGRST116", R::BadData},
        {400, "", R::BadData},             {404, "404", R::BadData},         {401, "PGRST301", R::Session},
        {401, "injected", R::Session},     {403, "42501", R::Forbidden},     {400, "PGRST302", R::Session},
        {403, "injected", R::Forbidden},
        {408, "", R::Transient},           {429, "injected", R::Transient},  {500, "XX000", R::Transient},
        {503, "", R::Transient},           {500, "PGRST000", R::Transient},
    };
    for (const Case& c : cases) {
        const BackendError error(c.status, QString::fromLatin1(c.code), QStringLiteral("refused"));
        EXPECT_EQ(DovraBackendConnector::classify(error), c.expected) << c.status << " " << c.code;
    }
}

// Run as a child process by the next test: opens the user's database and uploads its
// queue until killed.
TEST(SyncUploaderChild, UploadsUntilKilled) {
    const QString dataRoot = qEnvironmentVariable("DOVRA_SYNC_CHILD_ROOT");
    if (dataRoot.isEmpty()) GTEST_SKIP() << "only runs as the uploader child";
    AppDirectories::setRoot(dataRoot);
    BuildSettings settings;
    settings.backendUrl = qEnvironmentVariable("DOVRA_SYNC_CHILD_URL");
    settings.anonKey = qEnvironmentVariable("DOVRA_SYNC_CHILD_KEY");
    BuildSettings::install(settings);
    // The child does not sign in; its session has to come from the session.json in the root it
    // shares with the parent.
    BackendClient client({settings.backendUrl, settings.anonKey, "dovra-tests", dataRoot + "/session.json"});
    SupaFlow::install(&client);
    auto config = std::make_unique<RemoteConfigService>("http://127.0.0.1:1/unreachable", dataRoot + "/child-config.json");
    config->setDefaults({{"powersync_enabled", "true"}, {"powersync_tables", "input,wallet"}});
    RemoteConfigService::install(std::move(config));
    runTask(PowerSyncService::instance().initialize());
    ASSERT_TRUE(PowerSyncService::instance().initialized());
    runTask(PowerSyncService::instance().connect());
    // The condition is never met, so this just keeps the event loop running for the uploads. The
    // two minutes bound a child that nobody kills.
    waitUntil([] { return false; }, 120000);
}

TEST_F(SyncUploadTest, AnUploadKilledHalfwayLosesNothingAndDoublesNothing) {
    QSet<QString> written;
    for (int i = 0; i < 12; ++i) written << insertLocally(QStringLiteral("Entry %1").arg(i));
    PowerSyncService::resetForTesting();  // the child opens the same file
    // Slow requests, so the kill lands while uploads are under way.
    injectFault({{"path", "/rest/v1/input"}, {"delay_ms", 150}});

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DOVRA_SYNC_CHILD_ROOT", root());
    env.insert("DOVRA_SYNC_CHILD_URL", backend.baseUrl());
    env.insert("DOVRA_SYNC_CHILD_KEY", http->anonKey());
    child.setProcessEnvironment(env);
    // Runs this test binary again with a filter for the one child test; the environment set above
    // keeps it from skipping.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SyncUploaderChild.UploadsUntilKilled")});
    ASSERT_TRUE(child.waitForStarted());
    const auto onBackend = [&] { return backendRows(QStringLiteral("input?select=client_uuid")).size(); };
    ASSERT_TRUE(waitUntil([&] { return onBackend() >= 3; }, 30000)) << child.readAll().constData();
    // kill gives the child no chance to close the database or finish a request. Waiting for its
    // end matters because this process opens the same file next.
    child.kill();
    child.waitForFinished();
    ASSERT_LT(onBackend(), 12) << "the child finished before it was stopped";

    clearFaults();
    runTask(PowerSyncService::instance().initialize());
    ASSERT_TRUE(PowerSyncService::instance().initialized());
    EXPECT_GT(queued(), 0);
    goOnline();
    // A row stored just before the kill may still be queued; sent again, it becomes an update
    // under the same client_uuid.
    ASSERT_TRUE(waitUntil([&] { return queued() == 0; }, 20000));
    QSet<QString> uploaded;
    const QJsonArray rows = backendRows(QStringLiteral("input?select=client_uuid"));
    for (const QJsonValue& r : rows) uploaded << r.toObject().value("client_uuid").toString();
    // Both checks are needed: a set hides doubles, and the count alone would not show a wrong row.
    EXPECT_EQ(rows.size(), 12);  // each once
    EXPECT_EQ(uploaded, written);
}

}  // namespace
