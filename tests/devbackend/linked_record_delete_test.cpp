/*
 * Builds records with movement rows around them, sends a single DELETE for the record and counts
 * what is left. insertId() and movement() set the rows up, and count() reads them back as Alice.
 * The refused deletes matter as much as the accepted ones: after a 403 each row that was there
 * before must still be counted. A separate test at the end starts its own backend with the demo
 * data and looks at the recurring goals there.
 */
#include <gtest/gtest.h>

#include "backend_http.h"

// Deleting a savings goal, a debt or a loan on the backend: one request takes the
// transactions that belong to it or move money into or out of it, all in one
// transaction; a row of another user among them, or a goal behind a challenge
// membership, refuses the whole delete.
namespace {

class LinkedRecordDeleteTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        // The base SetUp() may have returned early without a backend; `http` must not be used
        // then.
        if (!running()) return;
        wallet = insertId("wallet", {{"name", "Main"}, {"user_id", alice.id}}, alice);
    }

    // Gives 0 when the answer has no `id`.
    qint64 insertId(const QString& relation, const QJsonObject& row, const TestUser& user) {
        return http->insert(relation, row, user).value("id").toInteger();
    }
    // Counts only the rows Alice may see. The status is checked as well, because an error answer
    // would otherwise count as 0 rows and let a "nothing is left" check pass.
    int count(const QString& pathAndQuery) {
        const HttpResult r = http->get("/rest/v1/" + pathAndQuery, alice.token);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return int(r.array().size());
    }
    // A movement row of the record: `column` points at it.
    qint64 movement(const QString& column, qint64 recordId, double amount) {
        return insertId("input", {{"item", column}, {"amount", amount}, {column, recordId}, {"wallet_id", wallet},
                                  {"type", "Savings"}, {"user_id", alice.id}}, alice);
    }

    qint64 wallet = 0;
};

TEST_F(LinkedRecordDeleteTest, EachKindTakesItsOwnAndLinkingRowsAndNothingElse) {
    struct Kind {
        const char* table;
        QJsonObject row;
    };
    // The table names double as the stem of the column names: "debt" gives `debt_id` and
    // `linking_debt_id`. A new kind fits into this loop only if its columns in `input` follow the
    // same pattern.
    const Kind kinds[] = {
        {"savings", {{"title", "Trip"}, {"type", "one-off"}, {"achieve_amount", 100}, {"user_id", alice.id}}},
        {"debt", {{"title", "Card"}, {"achieve_amount", 100}, {"user_id", alice.id}}},
        {"loan", {{"title", "Sam"}, {"principal_amount", 100}, {"wallet_id", wallet}, {"user_id", alice.id}}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.table);
        const QString table = k.table;
        const qint64 id = insertId(table, k.row, alice);
        // A twin made from the same row, differing only in its id. It shows that the delete goes
        // by id and does not sweep up similar records.
        const qint64 kept = insertId(table, k.row, alice);
        // The two ways a row can point at the record: 40 belongs to it, and -40 is the leg in the
        // wallet that links to it. The delete must take both.
        movement(table + "_id", id, 40);
        movement("linking_" + table + "_id", id, -40);
        movement(table + "_id", kept, 10);

        const HttpResult deleted = http->remove("/rest/v1/" + table + "?id=eq." + QString::number(id), alice.token);
        ASSERT_EQ(deleted.status, 200) << deleted.body.constData();

        const QString ids = QString::number(id);
        EXPECT_EQ(count(table + "?id=eq." + ids), 0);
        // One `or` filter covers both columns, so a row left behind on either side makes the count
        // differ from 0.
        EXPECT_EQ(count("input?or=(" + table + "_id.eq." + ids + ",linking_" + table + "_id.eq." + ids + ")"), 0);
        EXPECT_EQ(count(table + "?id=eq." + QString::number(kept)), 1) << "another record keeps its row";
        EXPECT_EQ(count("input?" + table + "_id=eq." + QString::number(kept)), 1) << "and its movements";
    }
}

TEST_F(LinkedRecordDeleteTest, SeveralGoTogetherButAMembershipsSavingsRowGoesOnlyWithItsMembership) {
    QList<qint64> goals;
    for (int i = 0; i < 2; ++i) {
        goals << insertId("savings", {{"title", "Goal"}, {"type", "one-off"}, {"user_id", alice.id}}, alice);
        movement("savings_id", goals.last(), 5);
    }
    // The savings row behind a challenge membership, with a record.
    const QString challenge =
        http->insert("challenge", {{"title", "Save"}, {"user_id", alice.id}}, alice).value("id").toString();
    const qint64 behind = insertId("savings", {{"type", "challenge"}, {"user_id", alice.id}}, alice);
    movement("savings_id", behind, 5);
    // This membership is what protects `behind`; up to here it is a savings row with a movement,
    // much like the two goals.
    insertId("challenge_members", {{"challenge_id", challenge}, {"savings_id", behind}, {"user_id", alice.id}}, alice);

    const QString list = QString::number(goals[0]) + "," + QString::number(goals[1]);
    // Two goals that may go and one that may not, in a single request. All three savings rows and
    // their three movements, one for each, must survive.
    const HttpResult refused = http->remove("/rest/v1/savings?id=in.(" + list + "," + QString::number(behind) + ")", alice.token);
    EXPECT_EQ(refused.status, 403) << refused.body.constData();
    EXPECT_EQ(refused.object().value("code").toString(), "42501");
    EXPECT_EQ(count("savings?id=in.(" + list + "," + QString::number(behind) + ")"), 3) << "the refusal deletes nothing";
    EXPECT_EQ(count("input?savings_id=in.(" + list + "," + QString::number(behind) + ")"), 3);
    EXPECT_EQ(count("challenge_members?challenge_id=eq." + challenge), 1);

    // The same list without the protected row goes through, which shows that it alone caused the
    // refusal.
    const HttpResult deleted = http->remove("/rest/v1/savings?id=in.(" + list + ")", alice.token);
    ASSERT_EQ(deleted.status, 200) << deleted.body.constData();
    EXPECT_EQ(count("savings?id=in.(" + list + ")"), 0);
    EXPECT_EQ(count("input?savings_id=in.(" + list + ")"), 0);
    EXPECT_EQ(count("savings?id=eq." + QString::number(behind)), 1);
}

TEST_F(LinkedRecordDeleteTest, AnotherUsersRowAmongThemRefusesTheWholeDelete) {
    // Bob shares the wallet and moved money from it into Alice's goal of that wallet
    // (one he can see, so his leg may name it).
    const QString invite =
        http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}}, alice).value("id").toString();
    http->get("/rest/v1/wallet_invites?id=eq." + invite, bob.token);
    http->insert("wallet_members", {{"wallet_id", wallet}, {"user_id", bob.id}, {"role", "Member"}}, bob);
    const qint64 goal = insertId("savings", {{"title", "Trip"}, {"type", "one-off"}, {"user_id", alice.id}, {"wallet_id", wallet}},
                                 alice);
    movement("savings_id", goal, 40);
    // Sent with Bob's token and under his `user_id`, so this is the one row around the goal that
    // is not Alice's.
    insertId("input", {{"item", "Bob's leg"}, {"amount", -40}, {"linking_savings_id", goal}, {"wallet_id", wallet},
                       {"type", "Savings"}, {"user_id", bob.id}}, bob);

    const HttpResult refused = http->remove("/rest/v1/savings?id=eq." + QString::number(goal), alice.token);
    EXPECT_EQ(refused.status, 403) << refused.body.constData();
    EXPECT_EQ(refused.object().value("code").toString(), "42501");
    EXPECT_EQ(count("savings?id=eq." + QString::number(goal)), 1);
    // Alice's own 40 and Bob's -40. Had the delete taken her row before it met his, only one would
    // be left.
    EXPECT_EQ(count("input?or=(savings_id.eq." + QString::number(goal) + ",linking_savings_id.eq." +
                    QString::number(goal) + ")"), 2) << "nothing went";

    // Bob can see the goal through the shared wallet but does not own it. The status is left open
    // here; what counts is that the goal is still there.
    const HttpResult notHers = http->remove("/rest/v1/savings?id=eq." + QString::number(goal), bob.token);
    EXPECT_EQ(count("savings?id=eq." + QString::number(goal)), 1) << notHers.body.constData();
}

TEST(DemoSeedSavings, AWeeklyAndAMonthlyGoalWithDeposits) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start({"--seed", "demo"})) << backend.output().toStdString();
    BackendHttp http(backend);
    const TestUser demo = http.signInDemo();
    for (const char* recurrence : {"weekly", "monthly"}) {
        const QJsonArray goals =
            http.get(QStringLiteral("/rest/v1/savings_with_total?type=eq.recurring&recurrence=eq.") + recurrence,
                     demo.token).array();
        // Exactly one goal for each recurrence. The assertion also guards the next line, which
        // reads the first element.
        ASSERT_EQ(goals.size(), 1) << recurrence;
        EXPECT_GT(goals.first().toObject().value("total_amount").toDouble(), 0) << recurrence;
    }
}

}  // namespace
