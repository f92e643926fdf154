#include <gtest/gtest.h>

#include "kivo/custom_functions/local_day_start.h"
#include "platform/sync_client/sync_database.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "sync_backend_fixture.h"

namespace {

// The user logged entries in a wallet of their own and in another user's wallet, then
// left the other one. The local copy still holds the left wallet's rows (the sync stream
// has not taken them back yet): every reader reads the wallets the user belongs to now,
// on the local road as on the backend's, with the same rows, whether it names wallets
// (a list that still names the left one) or reads all of the user's entries at once.
class LeftWalletReadsTest : public SyncBackendTest {
protected:
    static inline const QString kLocalTables = QStringLiteral("input,wallet,category,subcategory,profile");

    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        own = runTask(repos().wallet().insert({{"name", "Cash"}, {"user_id", userId}})).id();
        food = runTask(repos().category().insert(
                           {{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", own}}))
                   .id();
        // Another user's wallet, joined by invitation; the sync stream brought its
        // wallet row and the user's membership.
        const TestUser owner = http->signUp(email("bob"));
        shared = http->insert("wallet", {{"name", "Flat"}, {"user_id", owner.id}}, owner).value("id").toInteger();
        const HttpResult joined =
            joinWalletByInvite(*http, shared, owner, {userId, client->currentSession()->accessToken, {}});
        ASSERT_EQ(joined.status, 201) << joined.body.constData();
        const qint64 membership = joined.array().first().toObject().value("id").toInteger();
        const SyncDownloadOp walletRow{SyncDownloadOp::Kind::Put, QStringLiteral("wallet"), QString::number(shared),
                                       {{"server_id", shared}, {"user_id", owner.id}, {"name", "Flat"}}};
        const SyncDownloadOp memberRow{SyncDownloadOp::Kind::Put, QStringLiteral("wallet_members"),
                                       QString::number(membership),
                                       {{"server_id", membership}, {"wallet_id", shared}, {"user_id", userId}, {"role", "Member"}}};
        ASSERT_TRUE(runTask(db().applyCheckpoint({walletRow, memberRow}, QStringLiteral("1"))));
        entry("mine", own, "2024-05-10T09:00:00");
        entry("ours", shared, "2024-05-11T09:00:00");
    }

    void entry(const QString& item, qint64 wallet, const QString& date) {
        runTask(repos().input().insertConfirmed({{"item", item}, {"amount", 5}, {"wallet_id", wallet}, {"user_id", userId},
                                        {"date", date}, {"type", "Expense"}, {"category_id", food}}));
    }
    // As the wallet page leaves: the backend's membership, then the local copy's.
    void leave() {
        setLocalFirst(kLocalTables);
        runTask(repos().wallet().removeMember(userId, shared));
    }
    int localRows(qint64 wallet) {
        const auto row = runTask(db().getOptional(QStringLiteral("SELECT count(*) AS n FROM input WHERE wallet_id = ?"),
                                                  {wallet}));
        return row ? row->value(QStringLiteral("n")).toInt() : -1;
    }

    QStringList items(const QList<InputViewRow>& rows) {
        QStringList out;
        for (const InputViewRow& row : rows) out << row.item().value_or(QString());
        return out;
    }
    // What every reader gives, on the road that is set.
    struct Reads {
        QStringList named, byCategory, search;
        qsizetype logTimes = 0;
    };
    Reads read() {
        const QDateTime start = localDayStart(QDate(2024, 5, 1));
        const QDateTime end = localDayStart(QDate(2024, 5, 31));
        Reads r;
        r.named = items(runTask(repos().input().queryInputView(start, end, QList<qint64>{own, shared})));
        r.byCategory = items(runTask(repos().input().queryInputViewByCategories({food}, start, end)));
        r.search = items(runTask(repos().input().searchInputView(QString(), QList<qint64>{own, shared})));
        r.logTimes = runTask(repos().input().queryLogTimesSince(userId, QStringLiteral("2000-01-01"))).size();
        return r;
    }

    qint64 own = 0, shared = 0, food = 0;
};

TEST_F(LeftWalletReadsTest, EveryReaderReadsOnlyTheWalletsTheUserStillBelongsTo) {
    for (const bool local : {true, false}) {
        setLocalFirst(local ? kLocalTables : QString());
        const Reads member = read();
        EXPECT_EQ(member.named, (QStringList{"ours", "mine"})) << "local: " << local;
        EXPECT_EQ(member.logTimes, 2) << "local: " << local;
    }
    leave();
    ASSERT_EQ(localRows(shared), 1) << "the local copy still holds the left wallet's row";
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "the local road" : "the backend road");
        setLocalFirst(local ? kLocalTables : QString());
        ASSERT_EQ(repos().input().watchesFollowEveryChange(), local);
        const Reads left = read();
        EXPECT_EQ(left.named, QStringList{"mine"});
        EXPECT_EQ(left.byCategory, QStringList{"mine"});
        EXPECT_EQ(left.search, QStringList{"mine"});
        EXPECT_EQ(left.logTimes, 1) << "the days the user logged count the wallets they belong to";
    }
}

}  // namespace
