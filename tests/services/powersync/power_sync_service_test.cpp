/*
 * Checks when the local sync database is opened, connected, closed and deleted, and where input
 * data is read from meanwhile. The tests drive the one PowerSyncService instance, starting with a
 * user signed in and the database open; a test that needs a service that has not opened yet calls
 * resetForTesting first. Opening (initialize) and connecting (connect, ensureConnected) are
 * separate steps, and several checks rely on a database that is open but has not synced.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/app_directories/app_directories.h"
#include "backend/supabase/database/tables/wallet.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "sync_backend_fixture.h"

namespace {

class PowerSyncServiceTest : public SyncBackendTest {
protected:
    PowerSyncService& sync() { return PowerSyncService::instance(); }
    void signIn(const QString& address) { runTask(client->signInWithPassword(address, kPassword)); }
    // Goes through the repository, so the row lands in the open database together with its queue
    // entry. The owner comes from the current session, so a user must be signed in.
    QString insertLocally(const QString& item) {
        const InputRow row = runTask(RepositoryRegistry::instance().input().insert(
            {{"item", item}, {"amount", 1}, {"user_id", client->currentSession()->userId()}}));
        return row.data().value("client_uuid").toString();
    }
    int localInputs() { return int(runTask(db().getAll("SELECT id FROM input")).size()); }
};

TEST_F(PowerSyncServiceTest, EachUserHasTheirOwnDatabaseAndQueue) {
    insertLocally("Ann's coffee");
    runTask(sync().closeForSignOut());
    EXPECT_FALSE(sync().initialized());
    EXPECT_THROW(sync().db(), PowerSyncNotInitializedError);

    const QString bob = signUp(email("bob")).userId();
    runTask(sync().connect());  // sign-in opens the new user's database
    ASSERT_TRUE(sync().initialized());
    EXPECT_EQ(sync().userId(), bob);
    // Ann left one row and one queue entry behind; Bob's database must show neither, and the
    // counts are 1 and 1 again once hers is reopened.
    EXPECT_EQ(localInputs(), 0);
    EXPECT_EQ(queued(), 0);

    runTask(sync().closeForSignOut());
    signIn(email());
    // Only opened, not connected: a connection would start uploading, and the queue entry counted
    // below could be gone.
    runTask(sync().initialize());
    EXPECT_EQ(sync().userId(), userId);
    EXPECT_EQ(localInputs(), 1);
    EXPECT_EQ(queued(), 1);

    // Account deletion: the open database closes and its file goes, queue included.
    const QString path = PowerSyncService::databasePathFor(userId);
    ASSERT_TRUE(QFile::exists(path));
    runTask(sync().removeLocalData(userId));
    EXPECT_FALSE(sync().initialized());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(PowerSyncService::databasePathFor(bob)));
    // A user id that would lead out of the directory gets an empty path, not a file elsewhere.
    EXPECT_TRUE(PowerSyncService::databasePathFor("../escape").isEmpty());
}

TEST_F(PowerSyncServiceTest, AFailedOpenFallsBackToOnlineOnlyAndALaterCallRetries) {
    PowerSyncService::resetForTesting();
    // Something that is not a database where the file should be.
    const QString path = PowerSyncService::databasePathFor(userId);
    // The earlier open left a database file here, and mkpath cannot make a directory where a file
    // stands, so the parent directory goes first.
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(path));
    LogCapture log;
    runTask(sync().initialize());
    // Ready means the open attempt is over, initialized that it worked. After a failure the first
    // is true and the second false.
    EXPECT_TRUE(sync().isReady());
    EXPECT_FALSE(sync().initialized());
    EXPECT_FALSE(RepositoryRegistry::useLocalFirst("input"));
    EXPECT_TRUE(log.contains("[PowerSync init] failed — falling back to online-only: "));

    QDir(path).removeRecursively();
    // No reset in between: the same instance must try again once the directory is out of the way.
    runTask(sync().initialize());
    EXPECT_TRUE(sync().initialized());
    EXPECT_TRUE(RepositoryRegistry::useLocalFirst("input"));
}

TEST_F(PowerSyncServiceTest, TheConnectionFollowsTheRemoteSwitch) {
    // Start-up's open and a sign-in's connect may overlap: the connect waits for the open.
    PowerSyncService::resetForTesting();
    // QCoro tasks start running when called, so both are under way before the first is awaited.
    QCoro::Task<void> opening = sync().initialize();
    QCoro::Task<void> connecting = sync().connect();
    runTask(std::move(opening));
    runTask(std::move(connecting));
    EXPECT_NE(sync().status(), SyncConnectionStatus::Disconnected);
    runTask(sync().disconnect());

    setLocalFirst("input", false);
    runTask(sync().connect());
    EXPECT_EQ(sync().status(), SyncConnectionStatus::Disconnected);

    setLocalFirst("input", true);
    // ensureConnected works both ways: it connects with the switch on and, further down,
    // disconnects with it off.
    runTask(sync().ensureConnected());
    ASSERT_TRUE(runTask(sync().waitForFirstSync(std::chrono::seconds(10))));
    EXPECT_EQ(sync().status(), SyncConnectionStatus::Connected);

    setLocalFirst("input", false);
    runTask(sync().ensureConnected());
    EXPECT_EQ(sync().status(), SyncConnectionStatus::Disconnected);
    EXPECT_TRUE(sync().initialized());  // the database stays open for reading
}

TEST_F(PowerSyncServiceTest, AWatchStartedOnTheBackendMovesToTheLocalDatabaseOnceItOpens) {
    // Written straight to the backend, so the local database has no copy; the empty list at the
    // end depends on this.
    const qint64 wallet = runTask(WalletTable().insert({{"name", "Cash"}, {"user_id", userId}})).id();
    runTask(InputTable().insert({{"item", "Online"}, {"amount", 2}, {"wallet_id", wallet}, {"user_id", userId}, {"date", "2025-05-02"}}));
    const QDateTime from(QDate(2025, 5, 1), QTime(0, 0)), to(QDate(2025, 5, 31), QTime(0, 0));
    struct Seen {
        QList<QList<InputViewRow>> lists;
        bool ended = false;
    };
    // The callbacks hold seen by reference, so a Seen must outlive its subscription; below, both
    // are declared in that order.
    const auto watch = [&](Seen& seen) {
        return RepositoryRegistry::instance().input().watchInputView(from, to, QList<qint64>{wallet}).listen(
            [&seen](const QList<InputViewRow>& rows) { seen.lists << rows; }, {}, [&seen] { seen.ended = true; });
    };

    // The table stays on the backend: the backend result, read again after a write
    // made through the repository; the watch stays open.
    setLocalFirst("");
    Seen online;
    Subscription<QList<InputViewRow>> first = watch(online);
    ASSERT_TRUE(waitUntil([&] { return online.lists.size() == 1; }));
    EXPECT_EQ(online.lists.first().first().item(), QStringLiteral("Online"));
    runTask(RepositoryRegistry::instance().input().insert(
        {{"item", "Later"}, {"amount", 3}, {"wallet_id", wallet}, {"user_id", userId}, {"date", "2025-05-03"}}));
    ASSERT_TRUE(waitUntil([&] { return online.lists.size() == 2; }));
    EXPECT_EQ(online.lists.last().size(), 2);
    EXPECT_FALSE(online.ended);
    first.cancel();

    // The database opens only after the watch started: backend first, then local.
    PowerSyncService::resetForTesting();
    setLocalFirst("input");
    Seen upgraded;
    Subscription<QList<InputViewRow>> second = watch(upgraded);
    ASSERT_TRUE(waitUntil([&] { return upgraded.lists.size() == 1; }));
    EXPECT_EQ(upgraded.lists.first().size(), 2);
    // Opens without connecting, so the list goes from two rows to none instead of to a synced
    // copy.
    runTask(sync().initialize());
    ASSERT_TRUE(waitUntil([&] { return upgraded.lists.size() == 2; }));
    EXPECT_TRUE(upgraded.lists.last().isEmpty());  // the local copy, before any sync
    EXPECT_FALSE(upgraded.ended);
}

}  // namespace
