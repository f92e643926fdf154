/*
 * Follows one monthly definition from the app's repository to the backend's job and back into the
 * local database. The definition is inserted and the sync connection opened before the first run,
 * since the booked row can only show up locally through that stream. Run times are UTC instants,
 * while the definition's dates are wall-clock times in its own zone.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"
#include "sync_backend_fixture.h"

// What the recurring job books reaches the app the way every transaction does: a
// definition written through the app's repository, an admin run at its due time, and
// the booked row in the signed-in user's local input_view through the sync stream.
class RecurringJobSyncTest : public SyncBackendTest {
protected:
    // A period of 0 leaves the runs to runAt, whose booked counts are checked exactly.
    QStringList backendArguments() override { return {"--recurring-period-s", "0"}; }

    QJsonObject runAt(const QString& now) {
        const HttpResult r = http->admin("POST", "/admin/v1/recurring/run", {{"now", now}}, kAdminToken);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return r.object();
    }
    int localRecurringRows() {
        return int(runTask(db().getAll("SELECT id FROM input_view WHERE is_recurring = 1 AND item = 'Gym'")).size());
    }
};

TEST_F(RecurringJobSyncTest, ABookedOccurrenceReachesTheLocalInputViewOnceAndTheNextDateMovesOnAMonth) {
    // Reuses the app session's id and access token, so the REST inserts belong to the user whose
    // data is synced.
    TestUser me{userId, client->currentSession()->accessToken, {}};
    const qint64 wallet = http->insert("wallet", {{"name", "Main"}, {"user_id", userId}, {"currency_code", "USD"}}, me)
                              .value("id")
                              .toInteger();
    const qint64 category =
        http->insert("category", {{"title", "Sport"}, {"type", "Expense"}, {"wallet_id", wallet}, {"user_id", userId}}, me)
            .value("id")
            .toInteger();
    QJsonObject definition{{"user_id", userId}, {"wallet_id", wallet}, {"category_id", category}, {"item", "Gym"},
                           {"type", "Expense"}, {"amount", 30}, {"interval_value", 1}, {"interval_unit", "Month"},
                           {"next_occurrence", "2030-05-15T07:30:00.000"}, {"next_date", "2030-05-15T07:30:00.000"},
                           {"timezone", "Asia/Tokyo"}};
    RecurringRepository& recurring = RepositoryRegistry::instance().recurring();
    runTask(recurring.insert(definition));
    runTask(PowerSyncService::instance().connect());

    // 07:30 in Tokyo is 22:30 UTC the day before.
    EXPECT_EQ(runAt("2030-05-14T22:29:00Z").value("booked").toInt(), 0);
    EXPECT_EQ(runAt("2030-05-14T22:30:00Z").value("booked").toInt(), 1);
    ASSERT_TRUE(waitUntil([&] { return localRecurringRows() == 1; }, 10000));
    EXPECT_EQ(runAt("2030-05-14T22:30:00Z").value("booked").toInt(), 0) << "a second run at that time books nothing";

    const QList<RecurringTransactionsViewRow> rows = runTask(recurring.queryViewForWallet(wallet));
    ASSERT_EQ(rows.size(), 1);
    // The month is added to the wall-clock time: 15 May 07:30 becomes 15 June 07:30, with no shift
    // to UTC.
    EXPECT_EQ(rows.first().nextDate()->date(), QDate(2030, 6, 15));
    EXPECT_EQ(rows.first().nextDate()->time(), QTime(7, 30));
    // The condition is never true, so this just lets 500 ms pass in which a duplicate row could
    // still arrive.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(localRecurringRows(), 1);
}
