/*
 * Follows a bank connection from link to removal, together with the transactions it imports and
 * the payment notices that are parsed beside it. Linking has separate steps: a link is created,
 * its public token is exchanged for a list of accounts, and one account is confirmed, which makes
 * the connection active. Syncs then write rows into the wallet, and the tests compare the row
 * count with the numbers the syncs report. The fixture holds one wallet of Alice's; Bob serves as
 * the stranger. A derived fixture starts the backend with other bank settings and repeats the
 * linking under them.
 */
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "test_bank_link.h"

// The bank-link and bank-sync stand-ins and the notification parser: the whole link
// through the test bank's page, imports that never repeat a transaction, and what
// another user or the anonymous key is refused.
class BankFunctionsTest : public TwoUserBackendTest {
protected:
    // The wallet is inserted over HTTP, so nothing more is done when the backend did not come up.
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        if (!running()) return;
        wallet = http->insert("wallet", {{"name", "Checking"}, {"user_id", alice.id}}, alice).value("id").toInteger();
    }

    HttpResult call(const char* function, const QJsonObject& body, const TestUser& user) {
        return callBankFunction(*http, function, body, user);
    }
    // Stops before the confirmation: the result still holds the state and the accounts that
    // confirm() needs.
    QJsonObject linkedAccounts(const TestUser& user) { return exchangeTestBankLink(*http, wallet, user); }
    qint64 confirm(const QJsonObject& accounts, int historyMonths, const TestUser& user) {
        return confirmTestBankLink(*http, accounts, historyMonths, user);
    }
    // The whole link in one call, for tests that start from an active connection. It returns the
    // connection's id.
    qint64 connect(const TestUser& user, int historyMonths) { return connectTestBank(*http, wallet, user, historyMonths); }
    QJsonArray connections(const TestUser& user) { return http->get("/rest/v1/bank_connection", user.token).array(); }

    // Reads as Alice whoever made the call under test, so it also shows that a refused or skipped
    // sync left her wallet alone.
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

    // The resumed answer is confirmed, not the first one, so resuming has to yield a state that
    // still works.
    const qint64 connection = confirm(resumed, 3, alice);
    ASSERT_GT(connection, 0);
    const QJsonArray rows = http->get("/rest/v1/bank_connection?id=eq." + QString::number(connection), alice.token).array();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["status"].toString(), "active");
    EXPECT_EQ(rows.first()["wallet_id"].toInteger(), wallet);

    // The manual sync runs before any history sync and brings in the current month. Its count
    // starts the running total that the wallet's rows are compared with below.
    const QJsonObject manual = call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).object();
    int imported = manual.value("imported").toInt();
    EXPECT_GT(imported, 0) << "the first of the month is always booked";
    EXPECT_EQ(walletRows(), imported);
    // A second manual sync straight after the first is skipped, not failed: the answer names the
    // reason and the seconds to wait.
    const QJsonObject again = call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).object();
    EXPECT_EQ(again.value("skipped").toString(), "too_soon");
    EXPECT_GT(again.value("retry_after_seconds").toInt(), 0);

    // The history comes a month a chunk; this month's rows are not imported twice.
    QList<QJsonObject> chunks;
    // Three months were confirmed, so three chunks finish the history. The first covers the month
    // already imported and adds nothing, the second adds rows with more to come, and the third
    // reports done. The fourth shows that a sync after the end still answers done.
    for (int i = 0; i < 4; ++i) chunks << call("cas-sync-v1", {{"connection_id", connection}}, alice).object();
    EXPECT_EQ(chunks[0].value("imported").toInt(), 0);
    EXPECT_GT(chunks[1].value("imported").toInt(), 0);
    EXPECT_FALSE(chunks[1].value("done").toBool());
    EXPECT_TRUE(chunks[2].value("done").toBool());
    EXPECT_TRUE(chunks[3].value("done").toBool());
    // The manual import plus all four chunks has to equal the rows in the wallet; a row imported
    // twice or lost would break the sum.
    for (const QJsonObject& c : chunks) imported += c.value("imported").toInt();
    EXPECT_EQ(walletRows(), imported);

    // Asking for more history reopens the backfill.
    EXPECT_EQ(call("cas-sync-v1", {{"connection_id", connection}, {"action", "extend"}, {"months", 3}}, alice).status, 200);
    // The backfill had reported done before the extension, so new rows with done false show that
    // it continues into older months.
    const QJsonObject older = call("cas-sync-v1", {{"connection_id", connection}}, alice).object();
    EXPECT_GT(older.value("imported").toInt(), 0);
    EXPECT_FALSE(older.value("done").toBool());

    // Disconnecting removes the link; the imported transactions stay.
    const int kept = walletRows();
    // With the default settings the bank asks for no confirmation, so the connection is gone as
    // soon as the call returns. BankSettingsTest covers the other road.
    EXPECT_FALSE(call("cas-link-v1", {{"action", "disconnect"}, {"connection_id", connection}}, alice).object()
                     .value("otp_required").toBool());
    EXPECT_TRUE(http->get("/rest/v1/bank_connection", alice.token).array().isEmpty());
    EXPECT_EQ(walletRows(), kept);
}

TEST_F(BankFunctionsTest, OtherUsersStrangersAndBadTokensAreRefused) {
    // The connection has to exist before the table is run: the case of a second link gets its 409
    // from it, and two of Bob's cases use its id.
    const qint64 connection = connect(alice, 0);
    // One refused call per entry. The error is checked only where one is given; nullptr leaves the
    // status as the sole check.
    struct Case {
        const char* what;
        const char* function;
        QJsonObject body;
        const TestUser* user;
        int status;
        const char* error;
    };
    // Left at its defaults, this is a user who never signed up and has no session. The table keeps
    // pointers, so it has to outlive the loop.
    const TestUser anonymous;
    // Bob's calls are answered as not found, 404, although the wallet and the connection exist.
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
    // The trace puts the case's description into each failure message, as the expectations are
    // shared by the whole table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResult r = call(c.function, c.body, *c.user);
        EXPECT_EQ(r.status, c.status) << r.body.constData();
        if (c.error) {
            EXPECT_EQ(r.object().value("error").toString(), c.error);
        }
    }
    // An active connection needs no renewal, so an update gives no new link. The admin test below
    // gets the mode "update" once a login is required.
    EXPECT_EQ(call("cas-link-v1", {{"action", "update"}, {"connection_id", connection}}, alice).object().value("mode"),
              "already_connected");
    EXPECT_TRUE(http->get("/rest/v1/bank_connection", bob.token).array().isEmpty());

    // A forged public token for a real link state does not get the accounts.
    const qint64 second = http->insert("wallet", {{"name", "Cash"}, {"user_id", alice.id}}, alice).value("id").toInteger();
    // A second wallet is needed because the first is connected and would answer 409 before any
    // state was handed out.
    const QJsonObject created = call("cas-link-v1", {{"action", "create"}, {"wallet_id", second}}, alice).object();
    // The state is real and belongs to Alice; the public token is the only wrong part, which is
    // why the error differs from invalid_state.
    const HttpResult forged = call("cas-link-v1", {{"action", "exchange"}, {"public_token", "guessed"},
                                                   {"state", created.value("state")}}, alice);
    EXPECT_EQ(forged.status, 400);
    EXPECT_EQ(forged.object().value("error").toString(), "invalid_public_token");
}

TEST_F(BankFunctionsTest, PaymentNotificationsAreParsedAndWaitInTheWalletsInbox) {
    // The amount and the type are both read from the text: "You paid $12.50" gives 12.5 and
    // Expense.
    const QJsonObject paid = call("notification-capture-v1", {{"app", "com.example.bank"}, {"title", "Card payment"},
                                                              {"text", "You paid $12.50 at Coffee Shop"},
                                                              {"date", "2024-05-02"}, {"wallet_id", wallet}}, alice).object();
    EXPECT_TRUE(paid.value("is_transaction").toBool());
    EXPECT_EQ(paid.value("transaction").toObject().value("amount").toDouble(), 12.5);
    EXPECT_EQ(paid.value("transaction").toObject().value("type").toString(), "Expense");
    const QJsonArray inbox = http->get("/rest/v1/capture_inbox?wallet_id=eq." + QString::number(wallet), alice.token).array();
    ASSERT_EQ(inbox.size(), 1);
    // The reply names the inbox row it created, so the caller can find it again.
    EXPECT_EQ(inbox.first()["id"].toInteger(), paid.value("inbox_id").toInteger());
    EXPECT_EQ(inbox.first()["status"].toString(), "pending");

    // A notice without a payment is a normal answer with its own state, not an error.
    const QJsonObject notice = call("notification-capture-v1", {{"app", "com.example.bank"}, {"title", "Statement"},
                                                                {"text", "Your statement is ready"}}, alice).object();
    EXPECT_FALSE(notice.value("is_transaction").toBool());
    EXPECT_EQ(notice.value("state").toString(), "notTransaction");

    const HttpResult intruder = call("notification-capture-v1", {{"title", "Paid"}, {"text", "Paid $3"}, {"wallet_id", wallet}}, bob);
    EXPECT_EQ(intruder.status, 403);
    // Still one row: neither the statement notice nor Bob's refused call added to the inbox.
    EXPECT_EQ(http->get("/rest/v1/capture_inbox", alice.token).array().size(), 1);
}

TEST_F(BankFunctionsTest, ALinkInProgressIsAConnectionRowThatOnlyTheServerWrites) {
    // One row carries the link through its stages. Its grant_id reads "pending:" plus the state
    // after the start and "exchanged:" plus the state after the exchange, and its status is active
    // after the confirmation.
    const QJsonObject created = startTestBankLink(*http, wallet, alice);
    const QString state = created.value("state").toString();
    ASSERT_EQ(connections(alice).size(), 1);
    EXPECT_EQ(connections(alice).first()["grant_id"].toString(), "pending:" + state);

    // The test bank's page shows the bank, its accounts and Continue.
    const HttpResult page = http->get("/test-bank/link?state=" + state, alice.token);
    EXPECT_EQ(page.status, 200);
    for (const char* shown : {"Demo Bank", "Everyday Account", "Continue", "/test-bank/link/continue?state="})
        EXPECT_TRUE(page.body.contains(shown)) << shown;

    const QJsonObject accounts = linkedAccounts(alice);  // a fresh link replaces the first
    // The count stays at one although two links were started, and the row now carries the second
    // link's state.
    ASSERT_EQ(connections(alice).size(), 1);
    EXPECT_EQ(connections(alice).first()["grant_id"].toString(), "exchanged:" + accounts.value("state").toString());
    const qint64 connection = confirm(accounts, 0, alice);
    ASSERT_EQ(connections(alice).size(), 1);
    EXPECT_EQ(connections(alice).first()["id"].toInteger(), connection);
    EXPECT_EQ(connections(alice).first()["status"].toString(), "active");

    // No client writes a connection row, its own included.
    const QString row = "/rest/v1/bank_connection?id=eq." + QString::number(connection);
    EXPECT_EQ(http->post("/rest/v1/bank_connection", {{"wallet_id", wallet}, {"user_id", alice.id}, {"status", "active"}},
                         alice.token).status, 403);
    // Any 4xx status will do for the change; what counts is that the row stays as it was.
    EXPECT_EQ(http->patch(row, {{"status", "revoked"}}, alice.token).status / 100, 4);
    // The status of the delete is not looked at. The read after it tells whether the row survived.
    http->remove(row, alice.token);
    EXPECT_EQ(connections(alice).first()["status"].toString(), "active");
}

TEST_F(BankFunctionsTest, ImportedRowsAreFiledIntoTheWalletsCategories) {
    // The categories and the rule have to be in place before the sync, since the rows are checked
    // as the import filed them.
    const auto category = [&](const char* title, const char* type) {
        return http->insert("category", {{"title", title}, {"type", type}, {"wallet_id", wallet}, {"user_id", alice.id}}, alice)
            .value("id").toInteger();
    };
    const qint64 food = category("Food", "Expense");
    const qint64 house = category("House", "Expense");
    // Its id is not kept because no expected item belongs here. It shares its title with the
    // income category, so a row filed by title alone could land in the wrong one.
    category("Uncategorised", "Expense");
    const qint64 uncategorisedIncome = category("Uncategorised", "Income");
    // The rules column is a string that itself holds a JSON array, hence the escaped quotes.
    http->insert("categorisation_rule", {{"user_id", alice.id}, {"rules", "[\"electricity bill should be House\"]"}}, alice);

    const qint64 connection = connect(alice, 0);
    ASSERT_GT(call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).object().value("imported").toInt(), 0);
    // The rule sends Electricity Bill to House. Grocery Store and Coffee Shop reach Food without a
    // rule, and Salary, which fits no category, falls back to the Uncategorised of its own type.
    const QHash<QString, qint64> expected{{"Salary", uncategorisedIncome}, {"Grocery Store", food},
                                          {"Coffee Shop", food}, {"Electricity Bill", house}};
    const QJsonArray rows = http->get("/rest/v1/input?wallet_id=eq." + QString::number(wallet), alice.token).array();
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue& r : rows) {
        const QString item = r["item"].toString();
        SCOPED_TRACE(item.toStdString());
        // An item missing from the table is expected at -1, which no category has, so an unplanned
        // transaction fails the test.
        EXPECT_EQ(r["category_id"].toInteger(), expected.value(item, -1));
    }
}

// The test bank as set up for the connect sheet's harder roads: no manual sync allowed
// today (the allowance used up), removals the bank confirms on its own page, and the admin calls.
class BankSettingsTest : public BankFunctionsTest {
protected:
    static constexpr const char* kAdminToken = "bank-admin";
    void SetUp() override {
        // The settings have to be in the environment when the base SetUp starts the backend. They
        // are removed right after it, so tests that run later in this process get the defaults
        // again.
        const std::pair<const char*, const char*> env[] = {{"DOVRA_BACKEND_BANK_DAILY_SYNCS", "0"},
                                                           {"DOVRA_BACKEND_BANK_DISCONNECT_OTP", "1"},
                                                           {"DOVRA_BACKEND_BANK_REMOVAL_DELAY_MS", "1500"},
                                                           {"DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken}};
        for (const auto& [name, value] : env) qputenv(name, value);
        BankFunctionsTest::SetUp();
        for (const auto& [name, value] : env) qunsetenv(name);
    }
};

TEST_F(BankSettingsTest, ManualSyncsStopAtTheDailyAllowance) {
    const qint64 connection = connect(alice, 0);
    const QJsonObject capped = call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).object();
    // With an allowance of 0 the very first manual sync is refused, so the reason is the cap and
    // not the pause between two syncs.
    EXPECT_EQ(capped.value("skipped").toString(), "daily_cap");
    EXPECT_EQ(capped.value("imported").toInt(), 0);
    EXPECT_GT(capped.value("retry_after_seconds").toInt(), 0);
    EXPECT_LE(capped.value("retry_after_seconds").toInt(), 24 * 3600);
    // Connecting alone imports nothing either; rows come from syncs only.
    EXPECT_EQ(walletRows(), 0);
}

TEST_F(BankSettingsTest, ARemovalWaitsForTheBanksPageAndTheConnectionGoesAfterIt) {
    const qint64 connection = connect(alice, 0);
    const QJsonObject removal = call("cas-link-v1", {{"action", "disconnect"}, {"connection_id", connection}}, alice).object();
    ASSERT_TRUE(removal.value("otp_required").toBool());
    const QString state = removal.value("state").toString();
    ASSERT_FALSE(state.isEmpty());
    EXPECT_EQ(connections(alice).size(), 1) << "nothing goes before the bank confirms";

    // Only the path and the query of the link are used, as the request goes through the test's own
    // HTTP client.
    const QUrl page(removal.value("link_url").toString());
    const HttpResult redirect = http->get(page.path() + '?' + page.query(), alice.token);
    ASSERT_EQ(redirect.status, 303);
    // The redirect is read, not followed: the callback address is for the app. It brings back the
    // state, so the app can match it to the removal, and has no public token because nothing was
    // linked.
    const QUrl callback(QString::fromUtf8(redirect.header("Location")));
    EXPECT_EQ(callback.path(), "/cas_callback");
    EXPECT_EQ(QUrlQuery(callback).queryItemValue("state"), state);
    EXPECT_FALSE(QUrlQuery(callback).hasQueryItem("publicToken"));
    // The removal comes later than the redirect, here with a delay of 1500 ms, so the test polls
    // for up to 10 seconds.
    EXPECT_TRUE(waitUntil([&] { return connections(alice).isEmpty(); }, 10000));
}

TEST_F(BankSettingsTest, TheAdminSetsAConnectionToLoginRequired) {
    const qint64 connection = connect(alice, 0);
    const QJsonObject body{{"connection_id", connection}, {"status", "login_required"}};
    EXPECT_EQ(http->admin("POST", "/admin/v1/bank-connection-status", body, "wrong").status, 403);
    ASSERT_EQ(http->admin("POST", "/admin/v1/bank-connection-status", body, kAdminToken).status, 204);
    EXPECT_EQ(connections(alice).first()["status"].toString(), "login_required");
    // While a login is required the sync is refused with a conflict, where an active connection
    // would have answered with an import or a skip.
    EXPECT_EQ(call("cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, alice).status, 409);
    // A renewal link now, not "already connected".
    const QJsonObject renewal = call("cas-link-v1", {{"action", "update"}, {"connection_id", connection}}, alice).object();
    EXPECT_EQ(renewal.value("mode").toString(), "update");
    EXPECT_FALSE(renewal.value("link_url").toString().isEmpty());
    EXPECT_EQ(http->admin("POST", "/admin/v1/bank-connection-status", {{"connection_id", 999999}, {"status", "x"}}, kAdminToken)
                  .status, 404);
}
