#include <gtest/gtest.h>

#include "backend_http.h"

// What the backend keeps of a loan: it is its user's alone, also when its money moved
// through a wallet that another user has joined, and its completion time follows the
// repayments. Alice owns a wallet that Bob has joined; the loan is Alice's.
class LoanRulesTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        if (!running()) return;
        wallet = http->insert("wallet", {{"name", "Home"}, {"user_id", alice.id}}, alice).value("id").toInteger();
        const QString invite =
            http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}}, alice).value("id").toString();
        http->get("/rest/v1/wallet_invites?id=eq." + invite, bob.token);
        http->insert("wallet_members", {{"wallet_id", wallet}, {"user_id", bob.id}, {"role", "Member"}}, bob);
        loan = http->insert("loan", {{"title", "To Sam"}, {"principal_amount", 100}, {"direction", "lent"},
                                     {"user_id", alice.id}, {"wallet_id", wallet}}, alice)
                   .value("id")
                   .toInteger();
        ASSERT_NE(loan, 0);
    }

    QJsonArray rows(const QString& pathAndQuery, const TestUser& user) {
        const HttpResult r = http->get("/rest/v1/" + pathAndQuery, user.token);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return r.array();
    }
    QJsonObject loanRow() { return rows("loan_with_total?id=eq." + QString::number(loan), alice).first().toObject(); }
    qint64 repay(double amount) {
        return http->insert("input", {{"amount", amount}, {"type", "Lend"}, {"user_id", alice.id}, {"loan_id", loan}}, alice)
            .value("id")
            .toInteger();
    }

    qint64 wallet = 0;
    qint64 loan = 0;
};

TEST_F(LoanRulesTest, CompletionTimeIsSetOnceReachedKeptThenClearedBelowThePrincipal) {
    const qint64 first = repay(60);
    EXPECT_TRUE(loanRow()["completed_at"].isNull());
    const qint64 second = repay(40);
    const QString reached = loanRow()["completed_at"].toString();
    ASSERT_FALSE(reached.isEmpty());
    EXPECT_TRUE(loanRow()["completed"].toBool());
    // A later repayment, and a change that keeps the loan complete, leave the moment as it was.
    repay(10);
    ASSERT_EQ(http->patch("/rest/v1/input?id=eq." + QString::number(first), {{"amount", 55}}, alice.token).status / 100, 2);
    EXPECT_EQ(loanRow()["completed_at"].toString(), reached);
    EXPECT_EQ(loanRow()["total_repaid"].toDouble(), 105);
    // Below the principal again: no longer complete.
    ASSERT_EQ(http->remove("/rest/v1/input?id=eq." + QString::number(second), alice.token).status / 100, 2);
    const QJsonObject open = loanRow();
    EXPECT_TRUE(open["completed_at"].isNull());
    EXPECT_FALSE(open["completed"].toBool());
    EXPECT_EQ(open["remaining_principal"].toDouble(), 35);
    // A lowered principal completes it again, with a new moment.
    ASSERT_EQ(http->patch("/rest/v1/loan?id=eq." + QString::number(loan), {{"principal_amount", 65}}, alice.token).status / 100, 2);
    EXPECT_FALSE(loanRow()["completed_at"].toString().isEmpty());
}

TEST_F(LoanRulesTest, AMemberOfTheLoansWalletNeitherReadsNorChangesIt) {
    repay(30);
    const QString id = QString::number(loan);
    EXPECT_TRUE(rows("loan?id=eq." + id, bob).isEmpty());
    EXPECT_TRUE(rows("loan_with_total?id=eq." + id, bob).isEmpty());
    EXPECT_TRUE(rows("loan_with_total?user_id=eq." + alice.id, bob).isEmpty());
    http->patch("/rest/v1/loan?id=eq." + id, {{"title", "Mine now"}}, bob.token);
    http->remove("/rest/v1/loan?id=eq." + id, bob.token);
    // Nor does he book a repayment against it.
    const HttpResult booked = http->post("/rest/v1/input", {{"amount", 5}, {"user_id", bob.id}, {"loan_id", loan}}, bob.token);
    EXPECT_NE(booked.status / 100, 2) << booked.body.constData();
    const QJsonObject kept = loanRow();
    EXPECT_EQ(kept["title"].toString(), "To Sam");
    EXPECT_EQ(kept["total_repaid"].toDouble(), 30);
    EXPECT_EQ(kept["wallet_name"].toString(), "Home");
}

TEST_F(LoanRulesTest, AUsersListTotalsOnlyTheirOwnLoans) {
    repay(25);
    const qint64 bobs = http->insert("loan", {{"title", "Bob's"}, {"principal_amount", 50}, {"direction", "borrowed"},
                                              {"user_id", bob.id}}, bob)
                            .value("id")
                            .toInteger();
    http->insert("input", {{"amount", 50}, {"user_id", bob.id}, {"loan_id", bobs}}, bob);
    const QJsonArray alices = rows("loan_with_total?user_id=eq." + alice.id, alice);
    ASSERT_EQ(alices.size(), 1);
    EXPECT_EQ(alices.first()["total_repaid"].toDouble(), 25);
    const QJsonArray bobsRows = rows("loan_with_total", bob);
    ASSERT_EQ(bobsRows.size(), 1);
    EXPECT_TRUE(bobsRows.first()["completed"].toBool());
}
