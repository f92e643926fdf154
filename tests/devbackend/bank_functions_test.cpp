#include <QUrlQuery>
#include <gtest/gtest.h>

#include "backend_http.h"

// The bank-link and bank-sync stand-ins and the notification parser: the whole link
// through the test bank's page, imports that never repeat a transaction, and what
// another user or the anonymous key is refused.
class BankFunctionsTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        if (!running()) return;
        wallet = http->insert("wallet", {{"name", "Checking"}, {"user_id", alice.id}}, alice).value("id").toInteger();
    }

    HttpResult call(const char* function, const QJsonObject& body, const TestUser& user) {
        return http->post(QStringLiteral("/functions/v1/") + function, body, user.token, {});
    }

    // Runs create, the link page and exchange; gives the exchange reply.
    QJsonObject linkedAccounts(const TestUser& user) {
        const HttpResult created = call("cas-link-v1", {{"action", "create"}, {"wallet_id", wallet}, {"language", "en"},
                                                        {"resume", true}}, user);
        EXPECT_EQ(created.status, 200) << created.body.constData();
        const QString state = created.object().value("state").toString();
        const QUrl page(created.object().value("link_url").toString());
        const HttpResult redirect = http->get(page.path() + '?' + page.query(), user.token);
        EXPECT_EQ(redirect.status, 303);
        const QUrlQuery callback(QUrl(QString::fromUtf8(redirect.header("Location"))));
        EXPECT_EQ(callback.queryItemValue("state"), state);
        return call("cas-link-v1", {{"action", "exchange"}, {"public_token", callback.queryItemValue("publicToken")},
                                    {"state", state}}, user).object();
    }

    // Confirms the first account of an exchange (or resumed link) reply.
    qint64 confirm(const QJsonObject& accounts, int historyMonths, const TestUser& user) {
        const HttpResult confirmed = call("cas-link-v1", {{"action", "confirm"}, {"state", accounts.value("state")},
                                                          {"accounts", QJsonArray{accounts.value("accounts").toArray().first()}},
                                                          {"history_months", historyMonths}}, user);
        EXPECT_EQ(confirmed.status, 200) << confirmed.body.constData();
        return confirmed.object().value("connections").toArray().first().toObject().value("id").toInteger();
    }
    qint64 connect(const TestUser& user, int historyMonths) { return confirm(linkedAccounts(user), historyMonths, user); }

    int walletRows() { return http->get("/rest/v1/input?wallet_id=eq." + QString::number(wallet), alice.token).array().size(); }

    qint64 wallet = 0;
};

TEST_F(BankFunctionsTest, ALinkedAccountImportsItsTransactionsOnce) {
    const QJsonObject accounts = linkedAccounts(alice);
    ASSERT_FALSE(accounts.value("accounts").toArray().isEmpty());
    EXPECT_FALSE(accounts.value("accounts").toArray().first().toObject().value("account_number").toString().isEmpty());
    // Resuming shows the same accounts again until one is confirmed.
    const QJsonObject resumed = call("cas-link-v1", {{"action", "create"}, {"wallet_id", wallet}, {"resume", true}}, alice).object();
    EXPECT_EQ(resumed.value("mode").toString(), "resume");
    EXPECT_EQ(resumed.value("state"), accounts.value("state"));
    EXPECT_EQ(resumed.value("accounts"), accounts.value("accounts"));

    const qint64 connection = confirm(resumed, 3, alice);
    ASSERT_GT(connection, 0);
    const QJsonArray rows = http->get("/rest/v1/bank_connection?id=eq." + QString::number(connection), alice.token).array();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["status"].toString(), "active");
    EXPECT_EQ(rows.first()["wallet_id"].toInteger(), wallet);

    const QJsonObject manual = call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).object();
    int imported = manual.value("imported").toInt();
    EXPECT_GT(imported, 0) << "the first of the month is always booked";
    EXPECT_EQ(walletRows(), imported);
    const QJsonObject again = call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).object();
    EXPECT_EQ(again.value("skipped").toString(), "too_soon");
    EXPECT_GT(again.value("retry_after_seconds").toInt(), 0);

    // The history comes a month a chunk; this month's rows are not imported twice.
    QList<QJsonObject> chunks;
    for (int i = 0; i < 4; ++i) chunks << call("cas-sync-v1", {{"connection_id", connection}}, alice).object();
    EXPECT_EQ(chunks[0].value("imported").toInt(), 0);
    EXPECT_GT(chunks[1].value("imported").toInt(), 0);
    EXPECT_FALSE(chunks[1].value("done").toBool());
    EXPECT_TRUE(chunks[2].value("done").toBool());
    EXPECT_TRUE(chunks[3].value("done").toBool());
    for (const QJsonObject& c : chunks) imported += c.value("imported").toInt();
    EXPECT_EQ(walletRows(), imported);

    // Asking for more history reopens the backfill.
    EXPECT_EQ(call("cas-sync-v1", {{"connection_id", connection}, {"action", "extend"}, {"months", 3}}, alice).status, 200);
    const QJsonObject older = call("cas-sync-v1", {{"connection_id", connection}}, alice).object();
    EXPECT_GT(older.value("imported").toInt(), 0);
    EXPECT_FALSE(older.value("done").toBool());

    // Disconnecting removes the link; the imported transactions stay.
    const int kept = walletRows();
    EXPECT_FALSE(call("cas-link-v1", {{"action", "disconnect"}, {"connection_id", connection}}, alice).object()
                     .value("otp_required").toBool());
    EXPECT_TRUE(http->get("/rest/v1/bank_connection", alice.token).array().isEmpty());
    EXPECT_EQ(walletRows(), kept);
}

TEST_F(BankFunctionsTest, OtherUsersStrangersAndBadTokensAreRefused) {
    const qint64 connection = connect(alice, 0);
    struct Case {
        const char* what;
        const char* function;
        QJsonObject body;
        const TestUser* user;
        int status;
        const char* error;
    };
    const TestUser anonymous;
    const Case cases[] = {
        {"a link for someone else's wallet", "cas-link-v1", {{"action", "create"}, {"wallet_id", wallet}}, &bob, 404, "wallet_not_found"},
        {"a second link for a connected wallet", "cas-link-v1", {{"action", "create"}, {"wallet_id", wallet}}, &alice, 409,
         "wallet_already_connected"},
        {"a sync of someone else's connection", "cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, &bob, 404,
         "connection_not_found"},
        {"disconnecting someone else's connection", "cas-link-v1", {{"action", "disconnect"}, {"connection_id", connection}},
         &bob, 404, "connection_not_found"},
        {"an unknown link state", "cas-link-v1", {{"action", "exchange"}, {"public_token", "x"}, {"state", "nope"}}, &alice,
         400, "invalid_state"},
        {"the project key", "cas-sync-v1", {{"connection_id", connection}}, &anonymous, 401, nullptr},
        {"the project key", "notification-capture-v1", {{"title", "Paid"}, {"text", "Paid $3"}}, &anonymous, 401, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResult r = call(c.function, c.body, *c.user);
        EXPECT_EQ(r.status, c.status) << r.body.constData();
        if (c.error) {
            EXPECT_EQ(r.object().value("error").toString(), c.error);
        }
    }
    EXPECT_EQ(call("cas-link-v1", {{"action", "update"}, {"connection_id", connection}}, alice).object().value("mode"),
              "already_connected");
    EXPECT_TRUE(http->get("/rest/v1/bank_connection", bob.token).array().isEmpty());

    // A forged public token for a real link state does not get the accounts.
    const qint64 second = http->insert("wallet", {{"name", "Cash"}, {"user_id", alice.id}}, alice).value("id").toInteger();
    const QJsonObject created = call("cas-link-v1", {{"action", "create"}, {"wallet_id", second}}, alice).object();
    const HttpResult forged = call("cas-link-v1", {{"action", "exchange"}, {"public_token", "guessed"},
                                                   {"state", created.value("state")}}, alice);
    EXPECT_EQ(forged.status, 400);
    EXPECT_EQ(forged.object().value("error").toString(), "invalid_public_token");
}

TEST_F(BankFunctionsTest, PaymentNotificationsAreParsedAndWaitInTheWalletsInbox) {
    const QJsonObject paid = call("notification-capture-v1", {{"app", "com.example.bank"}, {"title", "Card payment"},
                                                              {"text", "You paid $12.50 at Coffee Shop"},
                                                              {"date", "2024-05-02"}, {"wallet_id", wallet}}, alice).object();
    EXPECT_TRUE(paid.value("is_transaction").toBool());
    EXPECT_EQ(paid.value("transaction").toObject().value("amount").toDouble(), 12.5);
    EXPECT_EQ(paid.value("transaction").toObject().value("type").toString(), "Expense");
    const QJsonArray inbox = http->get("/rest/v1/capture_inbox?wallet_id=eq." + QString::number(wallet), alice.token).array();
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(inbox.first()["id"].toInteger(), paid.value("inbox_id").toInteger());
    EXPECT_EQ(inbox.first()["status"].toString(), "pending");

    const QJsonObject notice = call("notification-capture-v1", {{"app", "com.example.bank"}, {"title", "Statement"},
                                                                {"text", "Your statement is ready"}}, alice).object();
    EXPECT_FALSE(notice.value("is_transaction").toBool());
    EXPECT_EQ(notice.value("state").toString(), "notTransaction");

    const HttpResult intruder = call("notification-capture-v1", {{"title", "Paid"}, {"text", "Paid $3"}, {"wallet_id", wallet}}, bob);
    EXPECT_EQ(intruder.status, 403);
    EXPECT_EQ(http->get("/rest/v1/capture_inbox", alice.token).array().size(), 1);
}
