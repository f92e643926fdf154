/*
 * Runs a SyncClient and its local SyncDatabase against a real backend process, in both directions.
 * Rows inserted over HTTP have to come down the stream into the local tables, and rows written
 * locally have to go up through the connector. The connector stands in for the app's upload code:
 * it takes one transaction from the queue, records its ids and completes it. Tests wait on the
 * event loop for a signal or a row, and check the queue count to see that downloads are not sent
 * back.
 */
#include <gtest/gtest.h>

#include "backend_http.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/sync_client/sync_client.h"
#include "services/powersync/local_sync_schema.h"

namespace {

// Hands the client a fixed endpoint and token; uploads are recorded, then completed
// (or refused while `failUploads` is set).
class RecordingConnector : public SyncBackendConnector {
public:
    RecordingConnector(QString endpoint, QString token) : endpoint_(std::move(endpoint)), token_(std::move(token)) {}
    QCoro::Task<std::optional<SyncCredentials>> fetchCredentials() override {
        co_return SyncCredentials{endpoint_, token_, std::nullopt};
    }
    QCoro::Task<void> uploadData(SyncDatabase& database) override {
        // One call handles one transaction. With an empty queue it ends here, so `attempts` counts
        // just the calls that had something to send.
        auto tx = co_await database.getNextCrudTransaction();
        if (!tx) co_return;
        ++attempts;
        // Thrown before the transaction is completed, so it stays first in the queue and the next
        // attempt gets the same one.
        if (failUploads) throw std::runtime_error("backend unreachable");
        for (const CrudEntry& e : tx->crud) uploaded << e.id;
        // Takes the transaction off the queue; without this the next call would be given it again.
        co_await database.completeTransaction(tx->transactionId);
    }
    bool failUploads = false;
    int attempts = 0;
    QStringList uploaded;

private:
    QString endpoint_;
    QString token_;
};

class SyncClientTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        // The skip returns from SetUp with the pointers below still null. TearDown runs all the
        // same, and resetting a null unique_ptr does nothing.
        if (!schemaDescribed()) GTEST_SKIP() << "the backend's schema description is not in this checkout";
        ASSERT_TRUE(backend.start());
        http = std::make_unique<BackendHttp>(backend);
        user = http->signUp(QStringLiteral("sync@example.com"));
        db = std::make_unique<SyncDatabase>(root() + QStringLiteral("/sync.db"), localSyncSchema());
        runTask(db->initialize());
        // Local set-up and no user's change, so it goes through the call that queues nothing.
        runTask(db->executeWithoutUpload(localWalletViewWithMembersSql()));
        client = std::make_unique<SyncClient>(*db);
        // Short enough for a refused upload to be tried again well within the 5 second waits.
        client->setRetryDelayMs(100);
        connector = std::make_shared<RecordingConnector>(backend.baseUrl() + QStringLiteral("/sync/stream"), user.token);
    }
    void TearDown() override {
        // The client was built on *db, so it goes first. Both go before the base fixture's own
        // TearDown, since the database file lies under its root.
        client.reset();
        db.reset();
        DataRootTest::TearDown();
    }
    std::optional<QJsonObject> local(const QString& sql, const QVariantList& args = {}) {
        return runTask(db->getOptional(sql, args));
    }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser user;
    std::unique_ptr<SyncDatabase> db;
    std::unique_ptr<SyncClient> client;
    std::shared_ptr<RecordingConnector> connector;
};

TEST_F(SyncClientTest, SnapshotThenLiveChangesArriveWithoutEnteringTheQueue) {
    const QJsonObject wallet = http->insert(QStringLiteral("wallet"), {{"name", "Cash"}, {"user_id", user.id}}, user);
    // The local wallet row has the backend's number as a text id, while wallet_members refers to
    // it as a number; the test needs both forms.
    const QString walletId = QString::number(wallet.value("id").toInteger());
    bool firstSync = false;
    // Connected before connectWith, so the signal cannot be missed.
    QObject::connect(client.get(), &SyncClient::firstSyncCompleted, [&] { firstSync = true; });
    client->connectWith(connector);
    ASSERT_TRUE(waitUntil([&] { return firstSync; }, 10000));
    EXPECT_EQ(client->status(), SyncConnectionStatus::Connected);
    auto row = local(QStringLiteral("SELECT name, server_id FROM wallet WHERE id = ?"), {walletId});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("name").toString(), QStringLiteral("Cash"));
    // The server made the owner's membership; the local view lists the owner once.
    EXPECT_TRUE(waitUntil([&] {
        return local(QStringLiteral("SELECT 1 FROM wallet_members WHERE wallet_id = ?"), {walletId.toLongLong()}).has_value();
    }));

    // Inserted while the client is connected, so it has to arrive as a live change. The
    // client_uuid becomes the local id, and server_id is filled once the backend's row has come
    // down.
    http->insert(QStringLiteral("input"),
                 {{"item", "Coffee"}, {"amount", 4.5}, {"wallet_id", wallet.value("id")}, {"user_id", user.id},
                  {"client_uuid", "c0ffee00-0000-4000-8000-000000000001"}, {"date", "2025-05-01"}},
                 user);
    ASSERT_TRUE(waitUntil([&] {
        return local(QStringLiteral("SELECT 1 FROM input WHERE id = 'c0ffee00-0000-4000-8000-000000000001' "
                                    "AND server_id IS NOT NULL")).has_value();
    }, 5000));
    EXPECT_EQ(runTask(db->queuedEntryCount()), 0);
}

TEST_F(SyncClientTest, ACheckpointTheServerNoLongerKnowsReplacesTheDownloadedRows) {
    const QJsonObject wallet = http->insert(QStringLiteral("wallet"), {{"name", "Cash"}, {"user_id", user.id}}, user);
    // A row downloaded long ago whose deletion the server can no longer name.
    SyncDownloadOp ghost{SyncDownloadOp::Kind::Put, QStringLiteral("wallet"), QStringLiteral("424242"),
                         QJsonObject{{QStringLiteral("name"), QStringLiteral("Deleted meanwhile")}}};
    // Leaves the database with a last checkpoint this backend never issued, and a row the backend
    // does not have.
    ASSERT_TRUE(runTask(db->applyCheckpoint({ghost}, QStringLiteral("99999999"))));

    bool firstSync = false;
    QObject::connect(client.get(), &SyncClient::firstSyncCompleted, [&] { firstSync = true; });
    client->connectWith(connector);
    ASSERT_TRUE(waitUntil([&] { return firstSync; }, 10000));
    // No deletion names this row. It can go only because the download replaces the whole set,
    // where merging would leave it.
    EXPECT_FALSE(local(QStringLiteral("SELECT 1 FROM wallet WHERE id = '424242'")));
    EXPECT_TRUE(local(QStringLiteral("SELECT 1 FROM wallet WHERE id = ?"),
                      {QString::number(wallet.value("id").toInteger())}));
    EXPECT_EQ(runTask(db->queuedEntryCount()), 0);
}

TEST_F(SyncClientTest, UploadsDrainInOrderAndAFailedOneIsRetried) {
    // Set before connecting, so the very first upload is already refused.
    connector->failUploads = true;
    client->connectWith(connector);
    runTask(db->execute(QStringLiteral("INSERT INTO input (id, item) VALUES ('first', 'a')")));
    runTask(db->execute(QStringLiteral("INSERT INTO input (id, item) VALUES ('second', 'b')")));
    // Two attempts show a retry. Both are for 'first', as it is not completed and 'second' has to
    // wait behind it.
    ASSERT_TRUE(waitUntil([&] { return connector->attempts >= 2; }, 5000));
    EXPECT_TRUE(connector->uploaded.isEmpty());
    EXPECT_EQ(runTask(db->queuedEntryCount()), 2);  // nothing lost while the backend refuses
    connector->failUploads = false;
    ASSERT_TRUE(waitUntil([&] { return connector->uploaded.size() == 2; }, 5000));
    // Each execute made its own transaction, so the ids arrive through two uploads, in the order
    // written.
    EXPECT_EQ(connector->uploaded, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(runTask(db->queuedEntryCount()), 0);
}

}  // namespace
