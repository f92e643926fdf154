#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"

// What --seed demo gives the home page's cards: a credit card owing 250 of 1000 with
// one payment, a locked wallet, the wallet shared with the partner, a savings goal
// with a deposit, and four budgets of this month (one over, one near, one income goal).
TEST(DemoHomeCardsSeed, CardsFindTheirData) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start({"--seed", "demo"})) << backend.output().toStdString();
    BackendHttp http(backend);
    const HttpResult login = http.post("/auth/v1/token?grant_type=password",
                                       {{"email", "demo@dovra.local"}, {"password", "demo-password"}});
    ASSERT_EQ(login.status, 200) << login.body.constData();
    const TestUser demo = BackendHttp::userFrom(login.object());
    const auto rows = [&](const QString& query) { return http.get("/rest/v1/" + query, demo.token).array(); };

    const QJsonArray wallets = rows("wallet_view_with_members?member_user_id=eq." + demo.id);
    QJsonObject card, locked;
    bool shared = false;
    for (const QJsonValue& w : wallets) {
        if (w["name"].toString() == "Travel card") card = w.toObject();
        if (w["is_locked"].toBool()) locked = w.toObject();
        if (w["member_count"].toInteger() > 1) shared = true;
    }
    ASSERT_FALSE(card.isEmpty());
    EXPECT_EQ(card["type"].toString(), "credit");
    EXPECT_EQ(card["credit_limit"].toDouble(), 1000);
    const double balance = card["initial_balance"].toDouble() + card["total_income"].toDouble() -
                           card["total_expense"].toDouble() + card["total_transfer_in"].toDouble() -
                           card["total_transfer_out"].toDouble();
    EXPECT_EQ(balance, -250);
    EXPECT_EQ(card["total_transfer_in"].toDouble(), 275) << "one payment";
    EXPECT_GE(card["due_date"].toInteger(), 1);
    EXPECT_FALSE(locked.isEmpty());
    EXPECT_TRUE(shared);

    bool deposited = false;
    for (const QJsonValue& s : rows("savings_with_total?user_id=eq." + demo.id))
        if (s["type"].toString() != "challenge" && s["total_amount"].toDouble() > 0) deposited = true;
    EXPECT_TRUE(deposited);

    // Four budgets, two of them on the card.
    const QJsonArray budgets = rows("budget?user_id=eq." + demo.id);
    EXPECT_EQ(budgets.size(), 4);
    EXPECT_EQ(rows("budget_category_links_flat_view?wallet_id=eq." + QString::number(card["id"].toInteger())).size(), 2);
    bool income = false;
    for (const QJsonValue& b : rows("budget_multi_wallet_flat_view?user_id=eq." + demo.id))
        if (b["category_type"].toString() == "Income") income = true;
    EXPECT_TRUE(income);
}
