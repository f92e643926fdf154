/*
 * Counts the rows of a shared wallet in a member's local database before and after the member's
 * access ends. SetUp builds two users and their rows on a real backend process and prepares an
 * unconnected client. The test connects, waits for the full download, ends the access in one of
 * three ways and waits for the wallet's count to fall to 0. In half of the cases the client is
 * disconnected while that happens and connects again afterwards.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "event_loop.h"
#include "platform/sync_client/sync_client.h"
#include "services/powersync/local_sync_schema.h"

// A member's device when the member loses a shared wallet: the sync client and the
// local database with the app's schema, against dovra-backend. However the access ends,
// and whether the device is online then or comes back later, none of the wallet's rows
// stay on the device (the member's own there included); their own wallet stays whole.
namespace {

// The member's stream; this device queues nothing to upload.
class StreamOnlyConnector : public SyncBackendConnector {
public:
    StreamOnlyConnector(QString endpoint, QString token) : endpoint_(std::move(endpoint)), token_(std::move(token)) {}
    QCoro::Task<std::optional<SyncCredentials>> fetchCredentials() override {
        co_return SyncCredentials{endpoint_, token_, std::nullopt};
    }
    // Ends at once and takes nothing from the queue.
    QCoro::Task<void> uploadData(SyncDatabase&) override { co_return; }

private:
    QString endpoint_;
    QString token_;
};

// endAccess turns these into requests: the membership deleted with the owner's token, the same
// deletion with the member's token, or the owner's whole account deleted.
enum class AccessEnd { RemovedByTheOwner, Left, WalletDeletedWithItsOwner };

// `name` becomes part of the test's name, so it must differ between cases and hold just letters,
// digits and underscores.
struct Case {
    AccessEnd end;
    bool deviceAway;  // offline while the owner deletes a row and the access ends
    const char* name;
};

class WalletAccessSyncTest : public ::testing::TestWithParam<Case> {
protected:
    // The backend's rows are all in place before the local database is made, so the first
    // connection has to download the whole picture. The skip leaves the pointers null, which
    // TearDown can take.
    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "the backend's schema description is not in this checkout";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(backend.start());
        http = std::make_unique<BackendHttp>(backend);
        me = http->signUp(QStringLiteral("member@example.com"));
        owner = http->signUp(QStringLiteral("owner@example.com"));
        own = http->insert("wallet", {{"name", "Mine"}, {"user_id", me.id}}, me).value("id").toInteger();
        http->insert("input", {{"item", "My coffee"}, {"user_id", me.id}, {"wallet_id", own}}, me);

        shared = http->insert("wallet", {{"name", "Flat"}, {"user_id", owner.id}}, owner).value("id").toInteger();
        const QString invite =
            http->insert("wallet_invites", {{"wallet_id", shared}, {"user_id", owner.id}, {"is_active", true}}, owner)
                .value("id")
                .toString();
        http->get("/rest/v1/wallet_invites?id=eq." + invite, me.token);
        // The member joins with their own token. Together with the membership the server made for
        // the owner this gives the two that the test counts.
        const HttpResult joined = http->post(
            "/rest/v1/wallet_members", {{"wallet_id", shared}, {"user_id", me.id}, {"role", "Member"}}, me.token);
        ASSERT_EQ(joined.status, 201) << joined.body.constData();
        const QJsonValue rent =
            http->insert("category", {{"title", "Rent"}, {"wallet_id", shared}, {"user_id", owner.id}}, owner).value("id");
        // The id is kept because the device's subcategory rows are counted by server_id and not by
        // wallet.
        subcategory = http->insert("subcategory",
                                   {{"title", "Deposit"}, {"category_id", rent}, {"wallet_id", shared}, {"user_id", owner.id}},
                                   owner)
                          .value("id")
                          .toInteger();
        http->insert("input", {{"item", "Rent"}, {"user_id", owner.id}, {"wallet_id", shared}, {"category_id", rent}},
                     owner);
        // The member's own transaction, but in the shared wallet: it has to leave the device with
        // the rest, unlike "My coffee" above.
        http->insert("input", {{"item", "Groceries"}, {"user_id", me.id}, {"wallet_id", shared}}, me);

        db = std::make_unique<SyncDatabase>(dir.filePath(QStringLiteral("sync.db")), localSyncSchema());
        runTask(db->initialize());
        client = std::make_unique<SyncClient>(*db);
        client->setRetryDelayMs(100);
        connector = std::make_shared<StreamOnlyConnector>(backend.baseUrl() + QStringLiteral("/sync/stream"), me.token);
    }
    void TearDown() override {
        // The client was built on *db, so it has to go before the database does.
        client.reset();
        db.reset();
    }

    // The query has to name its result n. A missing column would read as 0, and a wait for 0 rows
    // would then pass without proof.
    int count(const QString& sql, const QVariant& id) {
        return int(runTask(db->getAll(sql, {id})).value(0).value(QStringLiteral("n")).toInteger());
    }
    // The shared wallet's rows on the device, over every table it keeps.
    int sharedRowsOnDevice() {
        // With the rows of SetUp this adds up to 2 transactions + 1 wallet + 2 memberships + 1
        // category + 1 subcategory = 7.
        return count("SELECT count(*) AS n FROM input WHERE wallet_id = ?", shared) +
               count("SELECT count(*) AS n FROM wallet WHERE server_id = ?", shared) +
               count("SELECT count(*) AS n FROM wallet_members WHERE wallet_id = ?", shared) +
               count("SELECT count(*) AS n FROM category WHERE wallet_id = ?", shared) +
               count("SELECT count(*) AS n FROM subcategory WHERE server_id = ?", subcategory);
    }
    // One transaction and one wallet, so 2 throughout the test.
    int ownRowsOnDevice() {
        return count("SELECT count(*) AS n FROM input WHERE wallet_id = ?", own) +
               count("SELECT count(*) AS n FROM wallet WHERE server_id = ?", own);
    }

    // Returns void because the ASSERT macros need that in a helper.
    void endAccess(AccessEnd how) {
        // Filters by wallet and by user, so the request removes the member's row and leaves the
        // owner's membership alone.
        const QString membership =
            "/rest/v1/wallet_members?wallet_id=eq." + QString::number(shared) + "&user_id=eq." + me.id;
        switch (how) {
            case AccessEnd::RemovedByTheOwner:
                ASSERT_EQ(http->remove(membership, owner.token).status, 200);
                break;
            case AccessEnd::Left:
                ASSERT_EQ(http->remove(membership, me.token).status, 200);
                break;
            case AccessEnd::WalletDeletedWithItsOwner:
                // Sent with the owner's token; the wallet is expected to go along with the
                // account.
                ASSERT_EQ(http->request("POST", "/functions/v1/delete-account", "{}", owner.token).status, 200);
                break;
        }
    }

    QTemporaryDir dir;
    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser me, owner;
    qint64 own = 0, shared = 0, subcategory = 0;
    std::unique_ptr<SyncDatabase> db;
    std::unique_ptr<SyncClient> client;
    std::shared_ptr<StreamOnlyConnector> connector;
};

TEST_P(WalletAccessSyncTest, TheDeviceKeepsNoneOfTheWalletsRows) {
    const Case c = GetParam();
    client->connectWith(connector);
    // Waits for the full count first. Without it, the 0 awaited below could also mean that nothing
    // had been downloaded yet.
    ASSERT_TRUE(waitUntil([&] { return sharedRowsOnDevice() == 7; }, 10000))
        << "the wallet, two memberships, a category and subcategory, two transactions: " << sharedRowsOnDevice();
    ASSERT_EQ(ownRowsOnDevice(), 2);

    if (c.deviceAway) {
        // Waits until the client is really disconnected, so that the deletion that follows cannot
        // reach it as a live change.
        runTask(client->disconnectAndWait());
        // By the time the device returns, this row and the member's access are both gone, yet the
        // local copy still holds it. It has to disappear like the rows that were still there when
        // the access ended.
        ASSERT_EQ(http->remove("/rest/v1/input?item=eq.Rent", owner.token).status, 200);
    }
    endAccess(c.end);
    // Connects again only after both changes. In the other cases the client has stayed connected
    // and gets the news live.
    if (c.deviceAway) client->connectWith(connector);
    ASSERT_TRUE(waitUntil([&] { return sharedRowsOnDevice() == 0; }, 10000)) << sharedRowsOnDevice() << " rows stayed";
    // The removal must be limited to the shared wallet: a client that simply emptied its tables
    // would fail here.
    EXPECT_EQ(ownRowsOnDevice(), 2);
}

// Each of the three ends comes twice, once with the device online and once away, which makes six
// cases.
INSTANTIATE_TEST_SUITE_P(EveryEnd, WalletAccessSyncTest,
                         ::testing::Values(Case{AccessEnd::RemovedByTheOwner, false, "RemovedByTheOwner"},
                                           Case{AccessEnd::Left, false, "Left"},
                                           Case{AccessEnd::WalletDeletedWithItsOwner, false, "WalletDeletedWithItsOwner"},
                                           Case{AccessEnd::RemovedByTheOwner, true, "RemovedWhileAway"},
                                           Case{AccessEnd::Left, true, "LeftOnAnotherDevice"},
                                           Case{AccessEnd::WalletDeletedWithItsOwner, true, "WalletDeletedWhileAway"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
