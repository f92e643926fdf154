/*
 * Drives BankSyncService through a whole bank link (start, exchange, confirm, backfill, manual
 * sync, disconnect) and through replies that are refused, garbled or held back. The fixture swaps
 * the service's sleep for a recorder and picks a wallet to link. Tests then queue faults on the
 * backend, which answer the next calls of one function, and check what the service returns or
 * throws. The timing is shared by the whole process, so TearDown has to put it back. The last test
 * points the build settings at a tiny local server instead, to read the raw request.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "services/bank_sync/bank_sync_service.h"
#include "test_bank_link.h"
#include "tiny_http_server.h"

// The bank sync service against dovra-backend's test bank: the protocol's values, the
// refusals and broken replies, the chunk back-off on a sleeper that only records, and
// the time-out that ends a call the backend holds.
class BankSyncServiceTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        // A fatal failure in the base set-up only returns from that function. Without this check
        // the lines below would go on with a backend or client that may not exist.
        if (HasFatalFailure()) return;
        http = std::make_unique<BackendHttp>(backend);
        user = {userId, client->accessToken().value_or(QString()), {}};
        // The recorder returns at once, so the longest back-off here, 75 seconds in all, costs no
        // time, and `waits` holds the delays in the order they were asked for.
        BankSyncService::timing().sleep = [this](int ms) -> QCoro::Task<void> {
            waits.push_back(ms);
            co_return;
        };
        // Sorting by id makes the first wallet the same one on each run.
        const QJsonArray wallets = http->get("/rest/v1/wallet?user_id=eq." + userId + "&order=id.asc", user.token).array();
        ASSERT_FALSE(wallets.isEmpty());
        wallet = wallets.first()["id"].toInteger();
    }
    void TearDown() override {
        // The recording sleeper holds a pointer to this fixture, so it must be gone before the
        // fixture is.
        BankSyncService::resetTiming();
        DemoBackendTest::TearDown();
    }

    // The next `times` replies of the function are this status and body.
    void fault(const char* function, int status, const QJsonValue& body, int times, int delayMs = 0) {
        QJsonObject f{{"path", QStringLiteral("/functions/v1/") + function}, {"status", status}, {"times", times}};
        // Only an undefined value leaves the key out. An empty string is still sent, which is how
        // the tests ask for a reply with an empty body.
        if (!body.isUndefined()) f.insert("body", body);
        if (delayMs > 0) f.insert("delay_ms", delayMs);
        // A fault the backend did not accept fails here, rather than later as a puzzling mismatch
        // in the test that relied on it.
        ASSERT_EQ(http->admin("POST", "/admin/v1/faults", f, kAdminToken).status, 204);
    }

    std::unique_ptr<BackendHttp> http;
    TestUser user;
    qint64 wallet = 0;
    std::vector<int> waits;
};

// The masked line is the bank name, four dots and the last four digits of the trimmed number, so "
// 0123456789 " ends in 6789. A number shorter than four digits, such as 42, is shown whole.
// Without a bank name there is no leading space, and a blank number leaves the name alone and
// makes the account unselectable.
TEST(BankAccountOptionTest, MaskedLinesAndSelectability) {
    struct Case {
        QJsonObject account;
        const char* masked;
        bool selectable;
    };
    const Case cases[] = {
        {{{"fi_name", "ACB"}, {"account_number", " 0123456789 "}}, "ACB \u00B7\u00B7\u00B7\u00B76789", true},
        {{{"account_number", "42"}}, "\u00B7\u00B7\u00B7\u00B742", true},
        {{{"fi_name", "ACB"}, {"account_number", "   "}}, "ACB", false},
        {{{"fi_name", QJsonValue::Null}}, "", false},
        {{{"fi_name", ""}, {"account_number", 123456789}, {"currency", "USD"}}, "\u00B7\u00B7\u00B7\u00B76789", true},
    };
    for (const Case& c : cases) {
        const BankAccountOption option = BankAccountOption::fromJson(c.account);
        SCOPED_TRACE(QJsonDocument(c.account).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(option.masked(), QString::fromUtf8(c.masked));
        EXPECT_EQ(option.isSelectable(), c.selectable);
    }
    // An account number that arrives as a JSON number is kept as text and written back as text.
    // Fields that were absent are written as null, not dropped.
    const BankAccountOption numeric = BankAccountOption::fromJson({{"account_number", 123456789}});
    EXPECT_EQ(numeric.accountNumber, "123456789");
    EXPECT_EQ(numeric.toJson(), (QJsonObject{{"account_number", "123456789"}, {"account_name", QJsonValue::Null},
                                             {"fi_id", QJsonValue::Null}, {"fi_name", QJsonValue::Null}}));
}

TEST_F(BankSyncServiceTest, ALinkThroughTheTestBankBackfillsItsHistoryAndBlocksASecondLink) {
    const BankLinkStart start = runTask(BankSyncService::createLink(wallet));
    // A fresh start carries a URL and no resumed accounts; the resumed start further down is the
    // reverse.
    ASSERT_TRUE(start.linkUrl);
    EXPECT_FALSE(start.resumed);
    const QUrl page(*start.linkUrl);
    // The test plays the browser here: it takes the link page's own query to the continue address
    // and reads the public token out of the redirect's Location header instead of following it.
    const HttpResult redirect = http->get("/test-bank/link/continue?" + page.query(), user.token);
    const QUrlQuery callback(QUrl(QString::fromUtf8(redirect.header("Location"))));

    // The state from the start goes into the exchange and comes back with the accounts, and
    // confirm needs it again.
    const BankLinkAccounts accounts = runTask(BankSyncService::exchange(callback.queryItemValue("publicToken"), start.state));
    EXPECT_EQ(accounts.state, start.state);
    EXPECT_FALSE(accounts.isUpdate);
    ASSERT_EQ(accounts.accounts.size(), 2);
    EXPECT_TRUE(accounts.accounts[0].isSelectable());
    EXPECT_EQ(accounts.accounts[0].masked(), QString::fromUtf8("Demo Bank \u00B7\u00B7\u00B7\u00B76789"));

    // Before confirming, a new start resumes the same accounts.
    const BankLinkStart resumed = runTask(BankSyncService::createLink(wallet));
    EXPECT_FALSE(resumed.linkUrl);
    ASSERT_TRUE(resumed.resumed);
    EXPECT_EQ(resumed.resumed->accounts.size(), 2);

    const std::optional<qint64> connection = runTask(BankSyncService::confirm(accounts.accounts[0], true, accounts.state));
    ASSERT_TRUE(connection);
    std::vector<int> progress;
    // The callback receives the running sum, not the size of each chunk, so the last value equals
    // the total and the values never go down.
    const int total = runTask(BankSyncService::runBackfill(*connection, [&](int sum) { progress.push_back(sum); }));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), total);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Fewer reports than the chunk limit show that the loop stopped because the history was
    // complete, not because it ran into the cap.
    EXPECT_LT(progress.size(), size_t(BankSyncService::kBackfillChunkLimit)) << "the backfill ended done";
    const QJsonArray row = http->get("/rest/v1/bank_connection?id=eq." + QString::number(*connection), user.token).array();
    EXPECT_FALSE(row.first()["backfill_completed_at"].isNull());

    const BankIncrementalSync manual = runTask(BankSyncService::sync(*connection));
    EXPECT_FALSE(manual.skipped);
    const BankIncrementalSync again = runTask(BankSyncService::sync(*connection));
    // A sync that comes too early is an ordinary reply with a reason and a waiting time, not an
    // exception.
    EXPECT_EQ(again.skipped, "too_soon");
    EXPECT_GT(again.retryAfterSeconds, 0);

    try {
        runTask(BankSyncService::createLink(wallet));
        ADD_FAILURE() << "a second link of a connected wallet";
    } catch (const BankSyncException& e) {
        EXPECT_TRUE(e.isAlreadyConnected());
        EXPECT_EQ(e.status(), 409);
    }
    try {
        runTask(BankSyncService::createUpdateLink(*connection));
        ADD_FAILURE() << "an active connection needs no new login";
    } catch (const BankSyncException& e) {
        // This error carries no HTTP status, unlike the 409 above, so callers have to tell it by
        // isStillConnected().
        EXPECT_TRUE(e.isStillConnected());
        EXPECT_FALSE(e.status());
    }
    EXPECT_FALSE(runTask(BankSyncService::disconnect(*connection)).otpRequired);
}

TEST_F(BankSyncServiceTest, RefusalsAndBrokenRepliesTakeTheirOwnErrors) {
    struct Case {
        const char* what;
        int status;
        QJsonValue body;
        const char* message;  // nullptr: not a refusal but a broken reply
        const char* linkedWallet;
    };
    const Case cases[] = {
        {"a 500 without a body", 500, QString(), "HTTP 500", nullptr},
        {"an error text", 401, QJsonObject{{"error", "session_expired"}}, "session_expired", nullptr},
        {"linked elsewhere", 409, QJsonObject{{"error", "account_linked_elsewhere"}, {"linked_wallet_name", "Card"}},
         "account_linked_elsewhere", "Card"},
        {"a body that is not JSON", 200, QString("<html>"), nullptr, nullptr},
        {"JSON that is not an object", 200, QJsonArray{1}, nullptr, nullptr},
        {"a number where a text belongs", 200, QJsonObject{{"skipped", 3}}, nullptr, nullptr},
    };
    // Each fault is used up by the one sync that follows, so no case leaks into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fault("cas-sync-v1", c.status, c.body, 1);
        try {
            runTask(BankSyncService::sync(1));
            ADD_FAILURE() << "no error";
        } catch (const BankSyncException& e) {
            // A case without a message landing here means that a broken reply was taken for a
            // refusal by the backend.
            ASSERT_TRUE(c.message) << e.what();
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.status(), c.status);
            // A refusal that names no wallet gives nullopt, not an empty text.
            EXPECT_EQ(e.linkedWalletName(), c.linkedWallet ? std::optional<QString>(c.linkedWallet) : std::nullopt);
            EXPECT_EQ(e.isLinkedElsewhere(), c.linkedWallet != nullptr);
        } catch (const std::runtime_error& e) {
            // The reverse check: a case with an expected message must not end as a plain
            // runtime_error, which is kept for replies that cannot be read.
            EXPECT_FALSE(c.message) << e.what();
        }
    }
    // An empty 200 is an empty reply: nothing imported, nothing skipped.
    fault("cas-sync-v1", 200, QString(), 1);
    const BankIncrementalSync empty = runTask(BankSyncService::sync(1));
    EXPECT_EQ(empty.imported, 0);
    EXPECT_FALSE(empty.skipped);
    // The same empty 200 is an error for a link, because the exchange cannot go on without the
    // state that createLink should return.
    fault("cas-link-v1", 200, QString(), 1);
    EXPECT_THROW(runTask(BankSyncService::createLink(wallet)), std::runtime_error) << "no state";
}

TEST_F(BankSyncServiceTest, HistoryChunksBackOffOn429Only) {
    const qint64 connection = connectTestBank(*http, wallet, user, 1);
    fault("cas-sync-v1", 429, QJsonObject{{"error", "rate_limited"}}, 4);
    const BankBackfillChunk chunk = runTask(BankSyncService::syncChunk(connection));
    // The wait starts at 5 seconds and doubles after each 429. Four refusals take four waits, and
    // the fifth request gets the real reply.
    EXPECT_EQ(waits, (std::vector<int>{5000, 10000, 20000, 40000}));
    EXPECT_TRUE(chunk.done);

    waits.clear();
    // With five refusals the first try and all four retries fail. The last 429 is thrown straight
    // away, so there are still four waits, not five.
    fault("cas-sync-v1", 429, QJsonObject{{"error", "rate_limited"}}, 5);
    try {
        runTask(BankSyncService::syncChunk(connection));
        ADD_FAILURE() << "the fifth 429 is the caller's";
    } catch (const BankSyncException& e) {
        EXPECT_EQ(e.status(), 429);
    }
    EXPECT_EQ(waits.size(), 4u);

    waits.clear();
    // Other statuses are thrown on the first reply, without a wait.
    fault("cas-sync-v1", 500, QJsonObject{{"error", "boom"}}, 1);
    EXPECT_THROW(runTask(BankSyncService::syncChunk(connection)), BankSyncException);
    EXPECT_TRUE(waits.empty());
    fault("cas-sync-v1", 429, QJsonObject{{"error", "rate_limited"}}, 1);
    EXPECT_THROW(runTask(BankSyncService::sync(connection)), BankSyncException) << "a manual sync never retries";
}

TEST_F(BankSyncServiceTest, ACallTheBackendHoldsEndsAtTheTimeOut) {
    BankSyncService::timing().requestTimeoutMs = 300;
    // The reply is held for 5000 ms while the time-out is 300 ms. The bound of 3000 ms lies
    // between the two, so passing it shows that the time-out ended the call, with room for a slow
    // machine.
    fault("cas-sync-v1", 200, QJsonObject{{"imported", 1}}, 1, 5000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(runTask(BankSyncService::sync(1)), std::exception);
    EXPECT_LT(timer.elapsed(), 3000);
}

TEST_F(BankSyncServiceTest, TheBearerIsTheSessionsAndEmptyWhenSignedOut) {
    TinyHttpServer server;
    server.respond(200, "{}");
    // Only the URL changes; the other settings are copied from the installed ones.
    BuildSettings settings = BuildSettings::instance();
    settings.backendUrl = server.url(QString());
    BuildSettings::install(settings);
    runTask(BankSyncService::sync(7));
    // Matching up to the line end shows that the token is the whole header value.
    EXPECT_TRUE(server.lastRequest().contains("Authorization: Bearer " + user.token.toLatin1() + "\r\n"));
    EXPECT_TRUE(server.lastRequest().contains("\"connection_id\":7"));
    runTask(client->signOut());
    runTask(BankSyncService::sync(7));
    // After signing out the header is still sent, with nothing behind Bearer. The anon key must
    // not take the token's place.
    EXPECT_TRUE(server.lastRequest().contains("Authorization: Bearer \r\n")) << server.lastRequest().constData();
    EXPECT_FALSE(server.lastRequest().contains(client->anonKey().toLatin1()));
}
