/*
 * Runs the wallet and input views against a real local database filled the way a sync download
 * fills it. SetUp opens the database, creates both views and adds one owner, two wallets and an
 * expense and an income category; each test then adds its own rows with put() and queries a view.
 * The cases cover an owner with no membership row, totals with transfers, and what changes once
 * membership rows arrive.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/sync_client/sync_database.h"
#include "services/powersync/local_sync_schema.h"

namespace {

// The local views over rows as the sync stream delivers them.
class LocalViewsTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        db = std::make_unique<SyncDatabase>(root() + QStringLiteral("/views.db"), localSyncSchema());
        // The schema has to be set up before the views that select from its tables, and the views
        // before any test queries them.
        runTask(db->initialize());
        runTask(db->executeWithoutUpload(localInputViewSql()));
        runTask(db->executeWithoutUpload(localWalletViewWithMembersSql()));
        // The owner has a profile but no wallet_members row, which the first test relies on and
        // the last one changes.
        put(QStringLiteral("profile"), QStringLiteral("owner"), {{"name", "Owner Name"}});
        put(QStringLiteral("wallet"), QStringLiteral("1"),
            {{"server_id", 1}, {"user_id", "owner"}, {"name", "A"}, {"created_at", "2025-01-01T00:00:00Z"}});
        put(QStringLiteral("wallet"), QStringLiteral("2"),
            {{"server_id", 2}, {"user_id", "owner"}, {"name", "B"}, {"created_at", "2025-02-01T00:00:00Z"}});
        put(QStringLiteral("category"), QStringLiteral("10"), {{"server_id", 10}, {"type", "Expense"}, {"title", "Food"}});
        put(QStringLiteral("category"), QStringLiteral("11"), {{"server_id", 11}, {"type", "Income"}, {"title", "Pay"}});
    }
    void put(const QString& table, const QString& id, const QJsonObject& data) {
        SyncDownloadOp op{SyncDownloadOp::Kind::Put, table, id, data};
        // Each call applies a checkpoint of one row, so the row arrives as a download and not as a
        // local edit.
        ASSERT_TRUE(runTask(db->applyCheckpoint({op}, QStringLiteral("cp"))));
    }
    QJsonObject walletRow(int walletId, const QString& member) {
        // The view holds a row per wallet and member, so both values are needed to pick one. No
        // match gives an empty object.
        auto row = runTask(db->getOptional(
            QStringLiteral("SELECT * FROM wallet_view_with_members WHERE id = ? AND member_user_id = ?"),
            {walletId, member}));
        return row.value_or(QJsonObject{});
    }
    std::unique_ptr<SyncDatabase> db;
};

TEST_F(LocalViewsTest, OwnerWithoutMembershipRowIsListedWithDefaults) {
    const QJsonObject row = walletRow(1, QStringLiteral("owner"));
    // Checked first because an absent field also reads as 0, so the zero checks below would pass
    // on an empty row.
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value(QStringLiteral("sequence")).toInteger(), 0);
    EXPECT_EQ(row.value(QStringLiteral("is_locked")).toInteger(), 0);
    EXPECT_EQ(row.value(QStringLiteral("is_archived")).toInteger(), 0);
    EXPECT_EQ(row.value(QStringLiteral("member_count")).toInteger(), 1);
    // With no membership row to supply a joining date, the wallet's own created_at is used.
    EXPECT_EQ(row.value(QStringLiteral("join_wallet_date")).toString(), QStringLiteral("2025-01-01T00:00:00Z"));
}

TEST_F(LocalViewsTest, TotalsClassifyByCategoryAndCountEachTransferLegOnce) {
    put(QStringLiteral("input"), QStringLiteral("e"), {{"wallet_id", 1}, {"category_id", 10}, {"amount", 12.5}, {"type", "Transaction"}});
    // The category outranks the row's type: this one says "Expense" but category 11 is Income, so
    // its 100 counts as income.
    put(QStringLiteral("input"), QStringLiteral("i"), {{"wallet_id", 1}, {"category_id", 11}, {"amount", 100}, {"type", "Expense"}});
    // Category 99 does not exist, so this 7 shows up in neither total: expense stays 12.5 and
    // income 100.
    put(QStringLiteral("input"), QStringLiteral("unknown-cat"), {{"wallet_id", 1}, {"category_id", 99}, {"amount", 7}});
    // A transfer of 50 from A to B: two legs sharing source and destination.
    put(QStringLiteral("input"), QStringLiteral("out"), {{"wallet_id", 1}, {"source_wallet_id", 1}, {"destination_wallet_id", 2}, {"amount", 50}});
    // Both legs name A as source, yet each counts only for the wallet in its wallet_id. Going by
    // the source alone would give A 100 going out instead of 50.
    put(QStringLiteral("input"), QStringLiteral("in"), {{"wallet_id", 2}, {"source_wallet_id", 1}, {"destination_wallet_id", 2}, {"amount", 50}});
    const QJsonObject a = walletRow(1, QStringLiteral("owner"));
    const QJsonObject b = walletRow(2, QStringLiteral("owner"));
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("total_expense")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("total_income")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("total_transfer_out")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("total_transfer_in")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(b.value(QStringLiteral("total_transfer_in")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(b.value(QStringLiteral("total_transfer_out")).toDouble(), 0);
}

TEST_F(LocalViewsTest, InputViewCountsMembersAndPrefersTheMembershipName) {
    put(QStringLiteral("input"), QStringLiteral("x"), {{"wallet_id", 1}, {"user_id", "owner"}, {"category_id", 10}, {"amount", 3}});
    auto row = runTask(db->getOptional(QStringLiteral("SELECT * FROM input_view WHERE client_uuid = 'x'")));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(QStringLiteral("wallet_member_count")).toInteger(), 1);
    // Without a membership row the name comes from the profile.
    EXPECT_EQ(row->value(QStringLiteral("user_name")).toString(), QStringLiteral("Owner Name"));
    EXPECT_EQ(row->value(QStringLiteral("category_title")).toString(), QStringLiteral("Food"));
    EXPECT_TRUE(row->value(QStringLiteral("id")).isNull());  // not back from the backend yet

    // Now the owner has a membership name as well, which must win over the profile's "Owner Name".
    put(QStringLiteral("wallet_members"), QStringLiteral("m1"), {{"wallet_id", 1}, {"user_id", "owner"}, {"user_name", "Shared Name"}, {"sequence", 3}});
    put(QStringLiteral("wallet_members"), QStringLiteral("m2"), {{"wallet_id", 1}, {"user_id", "friend"}});
    row = runTask(db->getOptional(QStringLiteral("SELECT * FROM input_view WHERE client_uuid = 'x'")));
    // The owner's own row replaces the implied membership, so owner and friend make 2, not 3.
    EXPECT_EQ(row->value(QStringLiteral("wallet_member_count")).toInteger(), 2);
    EXPECT_EQ(row->value(QStringLiteral("user_name")).toString(), QStringLiteral("Shared Name"));
    // With a membership row of their own, the owner is listed once, from that row.
    const auto owners = runTask(db->getAll(
        QStringLiteral("SELECT sequence FROM wallet_view_with_members WHERE id = 1 AND member_user_id = 'owner'")));
    // Listing the implied owner as well would give a second row with the default sequence 0.
    ASSERT_EQ(owners.size(), 1);
    EXPECT_EQ(owners[0].value(QStringLiteral("sequence")).toInteger(), 3);
}

}  // namespace
