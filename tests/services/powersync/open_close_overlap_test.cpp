#include <QFile>
#include <gtest/gtest.h>

#include "services/powersync/local_sync_schema.h"
#include "sync_backend_fixture.h"

// Opens and closes of the local database that overlap, as they do at start-up (the
// start-up open meets the first sign-in state) and at a quick sign-out and sign-in.
namespace {

class OpenCloseOverlapTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        PowerSyncService::resetForTesting();  // each case starts before the open
    }
    PowerSyncService& sync() { return PowerSyncService::instance(); }
    // Lets everything that was started run out, should it resume late.
    void settle() { waitUntil([] { return false; }, 300); }
};

TEST_F(OpenCloseOverlapTest, ACloseDuringTheOpenWaitsForItAndThenCloses) {
    QCoro::Task<void> opening = sync().initialize();
    QCoro::Task<void> closing = sync().closeForSignOut();
    runTask(std::move(closing));
    runTask(std::move(opening));
    settle();
    EXPECT_TRUE(sync().isReady());
    EXPECT_FALSE(sync().initialized());
    EXPECT_TRUE(sync().userId().isEmpty());
    EXPECT_TRUE(QFile::exists(PowerSyncService::databasePathFor(userId))) << "a close keeps the user's rows";

    // The next open finds the file whole.
    runTask(sync().initialize());
    ASSERT_TRUE(sync().initialized());
    EXPECT_EQ(runTask(db().queuedEntryCount()), 0);
}

TEST_F(OpenCloseOverlapTest, OpenCloseAndOpenAgainInQuickSuccessionEndOpenAndConnected) {
    // Start-up's open, a sign-out and the next sign-in's connect, all started at once.
    QCoro::Task<void> opening = sync().initialize();
    QCoro::Task<void> closing = sync().closeForSignOut();
    QCoro::Task<void> connecting = sync().connect();
    runTask(std::move(connecting));
    runTask(std::move(opening));
    runTask(std::move(closing));
    ASSERT_TRUE(sync().initialized());
    EXPECT_EQ(sync().userId(), userId);
    EXPECT_NE(sync().status(), SyncConnectionStatus::Disconnected);
    EXPECT_TRUE(runTask(sync().waitForFirstSync(std::chrono::seconds(10))));
}

TEST_F(OpenCloseOverlapTest, RemovingTheUsersDataDuringTheOpenRemovesTheOpenedFile) {
    QCoro::Task<void> opening = sync().initialize();
    QCoro::Task<void> removing = sync().removeLocalData(userId);
    runTask(std::move(opening));
    runTask(std::move(removing));
    settle();
    EXPECT_FALSE(sync().initialized());
    EXPECT_FALSE(QFile::exists(PowerSyncService::databasePathFor(userId)));
}

TEST_F(OpenCloseOverlapTest, TheServiceGoingDuringTheOpenLeavesNothingToResumeOnIt) {
    QCoro::Task<void> opening = sync().initialize();
    QCoro::Task<void> closing = sync().closeForSignOut();
    PowerSyncService::resetForTesting();
    settle();
    // A fresh service opens as usual.
    runTask(sync().initialize());
    EXPECT_TRUE(sync().initialized());
}

TEST_F(OpenCloseOverlapTest, ADatabaseDestroyedWhileItOpensEndsTheOpenWithAnError) {
    auto database = std::make_unique<SyncDatabase>(PowerSyncService::databasePathFor(userId), localSyncSchema());
    QDir().mkpath(QFileInfo(database->path()).absolutePath());
    QCoro::Task<void> opening = database->initialize();
    database.reset();
    EXPECT_THROW(runTask(std::move(opening)), SqliteError);
}

}  // namespace
