/*
 * Checks the local database on its own, with no backend: what a write puts in the upload queue,
 * how downloads are applied and when watched queries emit. Writes through execute and
 * writeTransaction add entries grouped by transaction, and getNextCrudTransaction keeps giving the
 * oldest group until completeTransaction removes it. executeWithoutUpload and applyCheckpoint
 * change rows without queueing. The two sides meet in one rule: a checkpoint is turned down while
 * local changes wait in the queue.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/sync_client/sync_database.h"

namespace {

// Two tables, so that a test can write to one while it watches the other. The id column is not
// declared, yet the statements below use it: the database adds it to each table.
SyncSchema sampleSchema() {
    SyncTable notes{QStringLiteral("note"),
                    {{QStringLiteral("title"), SyncColumnType::Text},
                     {QStringLiteral("amount"), SyncColumnType::Real},
                     {QStringLiteral("done"), SyncColumnType::Integer}},
                    {{QStringLiteral("note_by_title"), {{QStringLiteral("title"), true}}}}};
    SyncTable tags{QStringLiteral("tag"), {{QStringLiteral("label"), SyncColumnType::Text}}, {}};
    return SyncSchema{{notes, tags}};
}

class SyncDatabaseTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        open();
    }
    // Apart from SetUp so that a test can open the same file a second time.
    void open() {
        db = std::make_unique<SyncDatabase>(root() + QStringLiteral("/local.db"), sampleSchema());
        runTask(db->initialize());
    }
    // Gives the entries of the oldest transaction, not of the whole queue, and leaves them there,
    // so a second call gives the same ones. With nothing queued the result is empty.
    std::vector<CrudEntry> queue() {
        std::vector<CrudEntry> all;
        auto tx = runTask(db->getNextCrudTransaction());
        if (tx) all.assign(tx->crud.begin(), tx->crud.end());
        return all;
    }
    std::unique_ptr<SyncDatabase> db;
};

TEST_F(SyncDatabaseTest, LocalWritesQueuePutPatchWithChangedColumnsAndDelete) {
    // The bound `true` goes into an Integer column and comes back in the entry as 1. The id
    // travels in the entry's own field and not among its data.
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title, amount, done) VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("a"), QStringLiteral("Lunch"), 12.5, true}));
    auto tx = runTask(db->getNextCrudTransaction());
    ASSERT_TRUE(tx);
    ASSERT_EQ(tx->crud.size(), 1);
    EXPECT_EQ(tx->crud[0].op, CrudEntry::Op::Put);
    EXPECT_EQ(tx->crud[0].id, QStringLiteral("a"));
    EXPECT_EQ(tx->crud[0].opData.value(QStringLiteral("title")).toString(), QStringLiteral("Lunch"));
    EXPECT_EQ(tx->crud[0].opData.value(QStringLiteral("done")).toInteger(), 1);
    EXPECT_FALSE(tx->crud[0].opData.contains(QStringLiteral("id")));
    // Needed before the next step: the put would otherwise still be first in the queue and queue()
    // would not show the patch.
    runTask(db->completeTransaction(tx->transactionId));

    // The row holds four values but just the amount changes, 12.5 to 13, so the patch carries that
    // column alone.
    runTask(db->execute(QStringLiteral("UPDATE note SET amount = ? WHERE id = ?"), {13.0, QStringLiteral("a")}));
    auto patch = queue();
    ASSERT_EQ(patch.size(), 1u);
    EXPECT_EQ(patch[0].op, CrudEntry::Op::Patch);
    EXPECT_EQ(patch[0].opData.keys(), QStringList{QStringLiteral("amount")});
    runTask(db->completeTransaction(patch[0].transactionId));

    runTask(db->execute(QStringLiteral("DELETE FROM note WHERE id = ?"), {QStringLiteral("a")}));
    auto del = queue();
    ASSERT_EQ(del.size(), 1u);
    EXPECT_EQ(del[0].op, CrudEntry::Op::Delete);
    EXPECT_TRUE(del[0].opData.isEmpty());
}

TEST_F(SyncDatabaseTest, WriteTransactionIsOneUploadGroupAndAllOrNothing) {
    // Two inserts in one transaction make one group; the execute after it makes a second. That is
    // 3 entries in the queue, of which the first group holds 2.
    runTask(db->writeTransaction([](SqliteConnection& c) {
        c.execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('x', 'leg 1')"));
        c.execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('y', 'leg 2')"));
    }));
    runTask(db->execute(QStringLiteral("INSERT INTO tag (id, label) VALUES ('t', 'food')")));
    EXPECT_EQ(runTask(db->queuedEntryCount()), 3);
    EXPECT_EQ(queue().size(), 2u);  // the first group only

    // The insert of 'z' is valid by itself; the second statement fails because 'x' exists. The
    // rollback has to take back both the row 'z' and its queue entry, so the count stays at 3.
    EXPECT_THROW(runTask(db->writeTransaction([](SqliteConnection& c) {
                     c.execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('z', 'ok')"));
                     c.execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('x', 'duplicate id')"));
                 })),
                 SqliteError);
    EXPECT_TRUE(runTask(db->getAll(QStringLiteral("SELECT * FROM note WHERE id = 'z'"))).isEmpty());
    EXPECT_EQ(runTask(db->queuedEntryCount()), 3);
}

TEST_F(SyncDatabaseTest, MirroredWritesAndDownloadsNeverEnterTheQueue) {
    runTask(db->executeWithoutUpload(QStringLiteral("INSERT INTO tag (id, label) VALUES ('1', 'from backend')")));
    EXPECT_EQ(runTask(db->queuedEntryCount()), 0);

    // The download carries a JSON true for an Integer column, which has to be stored as 1, as with
    // a local write.
    SyncDownloadOp put{SyncDownloadOp::Kind::Put, QStringLiteral("note"), QStringLiteral("n1"),
                       QJsonObject{{QStringLiteral("title"), QStringLiteral("server")}, {QStringLiteral("done"), true}}};
    // True means the checkpoint was applied, and its name is then kept as the last one.
    EXPECT_TRUE(runTask(db->applyCheckpoint({put}, QStringLiteral("cp1"))));
    EXPECT_EQ(runTask(db->queuedEntryCount()), 0);
    auto row = runTask(db->getOptional(QStringLiteral("SELECT title, done FROM note WHERE id = 'n1'")));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(QStringLiteral("done")).toInteger(), 1);
    EXPECT_EQ(runTask(db->lastAppliedCheckpoint()), QStringLiteral("cp1"));
}

TEST_F(SyncDatabaseTest, CheckpointWaitsWhileLocalChangesAreQueued) {
    // This unsent edit is what blocks the checkpoint. Applying it would overwrite 'local edit'
    // with a server copy that does not know of the edit yet.
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('n1', 'local edit')")));
    SyncDownloadOp older{SyncDownloadOp::Kind::Put, QStringLiteral("note"), QStringLiteral("n1"),
                         QJsonObject{{QStringLiteral("title"), QStringLiteral("older server copy")}}};
    EXPECT_FALSE(runTask(db->applyCheckpoint({older}, QStringLiteral("cp2"))));
    auto row = runTask(db->getOptional(QStringLiteral("SELECT title FROM note WHERE id = 'n1'")));
    EXPECT_EQ(row->value(QStringLiteral("title")).toString(), QStringLiteral("local edit"));
    // The name is not recorded either; otherwise the refused rows would count as received.
    EXPECT_TRUE(runTask(db->lastAppliedCheckpoint()).isEmpty());
}

TEST_F(SyncDatabaseTest, WatchEmitsNowAndAfterEachCommitToTheTablesItReads) {
    // The watched query names a view, so the watch has to find out that the view reads from note.
    runTask(db->execute(QStringLiteral("CREATE VIEW IF NOT EXISTS note_titles AS SELECT title FROM note")));
    std::vector<int> sizes;
    auto sub = db->watch(QStringLiteral("SELECT * FROM note_titles")).listen([&](const SqlRows& rows) {
        sizes.push_back(int(rows.size()));
    });
    // The first emission comes without any write, with 0 rows.
    ASSERT_TRUE(waitUntil([&] { return sizes.size() == 1; }));
    // Written ahead of the note so that a wrong emission would show: it could take the second
    // place with 0 rows, where 1 is expected.
    runTask(db->execute(QStringLiteral("INSERT INTO tag (id, label) VALUES ('t', 'unrelated')")));
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('n', 'seen')")));
    ASSERT_TRUE(waitUntil([&] { return sizes.size() == 2; }));
    EXPECT_EQ(sizes.back(), 1);
    sub.cancel();
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('m', 'not seen')")));
    // Gives an emission still waiting in the event loop the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(sizes.size(), 2u);
}

TEST_F(SyncDatabaseTest, QueueSurvivesAReopen) {
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('a', 'one')")));
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('b', 'two')")));
    // Closes the old database first. open() builds the new one before the assignment lets go of
    // the old, so without this two would hold the same file at once.
    db.reset();
    open();
    EXPECT_EQ(runTask(db->queuedEntryCount()), 2);
    auto first = queue();
    runTask(db->execute(QStringLiteral("INSERT INTO note (id, title) VALUES ('c', 'three')")));
    // New groups keep coming after the old ones.
    ASSERT_EQ(first.size(), 1u);
    // Each execute was a group of its own, so the oldest group after the reopen is 'a' alone.
    EXPECT_EQ(first[0].id, QStringLiteral("a"));
}

}  // namespace
