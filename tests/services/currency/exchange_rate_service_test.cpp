/*
 * Tests ExchangeRateService from its rounding and cross rates to its stored copy and its reads
 * from the backend. Rates are kept per dollar; a lookup answers from the table in memory, and one
 * that finds the table empty or too old can start a refresh in the background. The service, the
 * clock and the backend client are process-wide installs, so the fixture replaces them for each
 * test and waits for a running refresh before taking them down. Offline tests use a dead port,
 * while the last two start a real backend process.
 */
#include "backend/supabase/supa_flow.h"
#include "kivo/util/clock.h"
#include "platform/backend_client/session_store.h"
#include "platform/preferences/preferences_store.h"
#include "platform/sqlite/sqlite_connection.h"
#include "services/currency/exchange_rate_service.h"

#include "log_capture.h"
#include "rate_table.h"
#include "backend_process.h"
#include "data_root_fixture.h"
#include "event_loop.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QDateTime kNow(QDate(2025, 3, 1), QTime(12, 0));

// A fresh rate service and a pinned clock; the backend client holds a signed-in
// session and points at a port where nothing listens unless a test starts a backend.
class ExchangeRatesTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        auto fixed = std::make_unique<FixedClock>(kNow);
        // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
        clock = fixed.get();
        Clock::install(std::move(fixed));
        ExchangeRateService::install(std::make_unique<ExchangeRateService>());
        const QString sessionFile = root() + "/session.json";
        SessionStore(sessionFile).save(AuthSession{"access", "refresh", 4102444800, {{"id", "u1"}}});  // runs out in 2100
        useBackend(QStringLiteral("http://127.0.0.1:%1").arg(BackendProcess::freePort()), "anon", sessionFile);
    }
    void TearDown() override {
        // A running refresh still uses the client and the service, so it must end first. After
        // that the service goes, then the global client pointer, and the client itself last, so
        // nothing is left pointing at a destroyed object.
        ASSERT_TRUE(waitUntil([] { return !rates().isRefreshing(); }));
        ExchangeRateService::install(nullptr);
        SupaFlow::install(nullptr);
        client.reset();
        DataRootTest::TearDown();
    }
    // Assigning the new client destroys the old one while SupaFlow still points to it until the
    // next line, so call this just when no refresh is running. Without a session file the client
    // starts signed out.
    void useBackend(const QString& url, const QString& key, const QString& sessionFile = {}) {
        client = std::make_unique<BackendClient>(BackendClient::Options{url, key, "dovra-tests", sessionFile});
        SupaFlow::install(client.get());
    }
    static ExchangeRateService& rates() { return ExchangeRateService::instance(); }

    // EUR 0.9 and JPY 150 per dollar.
    static void loadFreshTable() {
        // The copy counts as freshly fetched, so lookups in these tests answer from it and do not
        // start a refresh.
        installFreshRates({{"EUR", 0.9}, {"JPY", 150}, {"USD", 1.0}});
        ASSERT_FALSE(rates().isRefreshing());
    }

    // Not owned: the installed Clock holds the object, and this pointer is for moving its time
    // forward.
    FixedClock* clock = nullptr;
    std::unique_ptr<BackendClient> client;
};

}  // namespace

TEST(ExchangeRateRounding, ZeroDecimalCurrenciesAndCents) {
    struct Case { QString code; double amount; double rounded; };
    // Halves round away from zero: -1234.5 gives -1235, and 0.125 gives 0.13 because 12.5 cents
    // become 13. Codes are matched in any case, and an unknown or empty code is treated as having
    // two decimals.
    const std::vector<Case> cases{
        {"JPY", 1234.5, 1235.0}, {"jpy", -1234.5, -1235.0}, {"XPF", 2.4, 2.0}, {"vnd", 0.5, 1.0},
        {"USD", 0.125, 0.13},    {"USD", -0.125, -0.13},    {"USD", 1.005, 1.0},  // 1.005 x 100 is just under 100.5
        {"XYZ", 2.345, 2.35},    {"", 1.234, 1.23},         {"EUR", 10.0, 10.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ExchangeRateService::roundFor(c.code, c.amount), c.rounded)
            << c.code.toStdString() << " " << c.amount;
    }
}

TEST_F(ExchangeRatesTest, CrossRatesGoThroughTheDollar) {
    loadFreshTable();
    // Both rates are per dollar, so EUR to JPY is 150 / 0.9 = 166.67 and the way back is 0.9 / 150
    // = 0.006.
    EXPECT_NEAR(*rates().rate("EUR", "JPY"), 166.6666667, 1e-6);
    EXPECT_NEAR(*rates().rate("jpy", "eur"), 0.006, 1e-12);
    // The product is rounded for the target currency: 10 EUR are 1666.67 JPY, and as JPY has no
    // decimals the result is 1667.
    EXPECT_EQ(rates().convert("EUR", "JPY", 10), 1667.0);
    EXPECT_EQ(rates().convert("JPY", "EUR", 1000), 6.0);
    EXPECT_FALSE(rates().rate("EUR", "GBP")) << "a currency missing from the table";
    EXPECT_FALSE(rates().convert("GBP", "EUR", 5));
    // A currency missing from a fresh table is no reason to read again; otherwise each lookup of
    // an unknown code would cause a request.
    EXPECT_FALSE(rates().isRefreshing());
}

TEST_F(ExchangeRatesTest, SameOrEmptyCodesNeedNoTable) {
    // Equal codes, compared without case, give 1.0 before the table is consulted.
    EXPECT_EQ(rates().rate("USD", "usd"), 1.0);
    EXPECT_EQ(rates().rate("eur", "EUR"), 1.0);
    EXPECT_FALSE(rates().rate("", "EUR"));
    EXPECT_FALSE(rates().rate("USD", ""));
    EXPECT_FALSE(rates().isRefreshing()) << "none of these starts a refresh, even with an empty table";
}

TEST_F(ExchangeRatesTest, StoredCopyAgeDecidesTheRefresh) {
    struct Case { const char* name; std::optional<qint64> ageMs; bool refreshes; };
    const qint64 sixHours = 6LL * 3600 * 1000;
    // The copy must be older than six hours to be refreshed, so exactly six hours still counts as
    // fresh. A copy without a fetch time has no known age and is treated as stale.
    const std::vector<Case> cases{
        {"5h59", sixHours - 60000, false}, {"exactly 6h", sixHours, false},
        {"6h01", sixHours + 60000, true},  {"no fetched_at", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // A new service per case starts with an empty table, so the rates below can come only from
        // the copy stored for this case.
        ExchangeRateService::install(std::make_unique<ExchangeRateService>());
        QJsonObject copy = rateCopyFetchedAt(kNow.addMSecs(-c.ageMs.value_or(0)), {{"EUR", 0.9}, {"USD", 1.0}});
        if (!c.ageMs) copy.remove("fetched_at");
        storeRateCopy(copy);
        runTask(rates().init());
        EXPECT_EQ(rates().isRefreshing(), c.refreshes) << c.name;
        // Checked before waiting, so in the stale cases the refresh is still under way and the old
        // rate is what answers: 10 x 0.9 = 9.
        EXPECT_EQ(rates().convert("USD", "EUR", 10), 9.0) << c.name << ": the copy serves lookups either way";
        // The next round replaces the service, which must not happen while its read is running.
        ASSERT_TRUE(waitUntil([] { return !rates().isRefreshing(); }));
    }
}

TEST_F(ExchangeRatesTest, UnreadableCopies) {
    struct Case { QString stored; bool reported; };
    // Text that is no JSON object is logged. An object whose rates entry has the wrong type passes
    // silently, but it yields no table, so the service counts as stale despite the recent fetch
    // time.
    const std::vector<Case> cases{
        {"not json", true}, {"[1, 2]", true}, {R"({"fetched_at": "2025-03-01T11:00:00.000", "rates": 5})", false}};
    for (const Case& c : cases) {
        ExchangeRateService::install(std::make_unique<ExchangeRateService>());
        PreferencesStore::instance().setString(ExchangeRateService::kStorageKey, c.stored);
        // Made anew for each case, so a message from an earlier copy cannot satisfy the check.
        LogCapture log;
        runTask(rates().init());
        EXPECT_EQ(log.contains("[fx] cache load failed: "), c.reported) << c.stored.toStdString();
        EXPECT_FALSE(rates().rate("USD", "EUR"));
        EXPECT_TRUE(rates().isStale());
        ASSERT_TRUE(waitUntil([] { return !rates().isRefreshing(); }));
    }
}

TEST_F(ExchangeRatesTest, LookupsWhileOfflineShareOneRead) {
    LogCapture log;
    // The first lookup starts the read and the other nine join it, so the log shows a single
    // failure.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(rates().rate("USD", "EUR"));
    ASSERT_TRUE(rates().isRefreshing());
    ASSERT_TRUE(waitUntil([] { return !rates().isRefreshing(); }));
    EXPECT_EQ(log.lines().filter("[fx] refresh failed, keeping cache: ").size(), 1);

    rates().rate("USD", "EUR");
    runTask(rates().refresh());
    // The lookup starts a second read and the explicit refresh joins it, so the count goes from
    // one to two and not to three.
    EXPECT_EQ(log.lines().filter("[fx] refresh failed, keeping cache: ").size(), 2) << "a failed read is retried";
}

TEST_F(ExchangeRatesTest, RefreshReadsTheBackendTableAndKeepsIt) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start()) << backend.output().toStdString();
    // The key is printed by a one-off run on the same database as the running backend. The new
    // client has no session, and the sign-up below supplies the one that refresh needs.
    useBackend(backend.baseUrl(), backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"}));
    runTask(client->signUp(QStringLiteral("fx-%1@example.com").arg(QFileInfo(root()).fileName()), "a-long-password-1"));
    {
        // Rows the backend may hold that must not enter the table; a later row of the
        // same code wins.
        SqliteConnection db(backend.databasePath());
        // The lower-case eur row comes after the EUR row already in the table and replaces it, so
        // 10 USD convert to 8 EUR. Rates of zero or less and an empty code are left out, since a
        // cross rate divides by them.
        db.execute("INSERT INTO exchange_rate_latest (currency_code, rate_per_usd, rate_date) VALUES "
                   "('eur', 0.8, '2025-02-28'), ('ZZA', 0, '2025-02-28'), ('ZZB', -2, '2025-02-28'), "
                   "('', 3, '2025-02-28')");
    }

    QSignalSpy changed(&rates(), &ExchangeRateService::ratesChanged);
    runTask(rates().refresh());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(rates().fetchTime(), kNow);
    EXPECT_FALSE(rates().isStale());
    EXPECT_EQ(rates().convert("USD", "EUR", 10), 8.0);
    // Neither rate was inserted here; both come from rows the backend already holds, so the added
    // rows did not displace the rest of the table.
    EXPECT_NEAR(*rates().rate("GBP", "JPY"), 149.5 / 0.79, 1e-9);
    EXPECT_FALSE(rates().rate("USD", "ZZA"));
    EXPECT_FALSE(rates().rate("USD", "ZZB"));

    // The next process starts from the kept copy without asking the backend.
    const QJsonObject kept =
        QJsonDocument::fromJson(PreferencesStore::instance().getString(ExchangeRateService::kStorageKey)->toUtf8()).object();
    // The time is stored as local time with milliseconds and no zone, the form the age check reads
    // back at the next start.
    EXPECT_EQ(kept.value("fetched_at").toString(), "2025-03-01T12:00:00.000");
    EXPECT_FALSE(kept.value("rate_date").toString().isEmpty());
    // Dropping the service loses the table in memory, so what follows comes from the preferences.
    // The clock has not moved, so the copy is fresh and no refresh starts.
    ExchangeRateService::install(std::make_unique<ExchangeRateService>());
    runTask(rates().init());
    EXPECT_FALSE(rates().isRefreshing());
    EXPECT_EQ(rates().convert("USD", "EUR", 10), 8.0);

    // A read with no usable row changes nothing and tells nobody.
    {
        SqliteConnection db(backend.databasePath());
        db.execute("UPDATE exchange_rate_latest SET rate_per_usd = 0");
    }
    // Seven hours take the table past the six-hour limit, so the service has a reason to read
    // again.
    clock->advanceMs(7LL * 3600 * 1000);
    QSignalSpy changedAgain(&rates(), &ExchangeRateService::ratesChanged);
    runTask(rates().refresh());
    EXPECT_EQ(changedAgain.size(), 0);
    // The fetch time stays at the last good read, so the table remains stale and a later lookup
    // can try again.
    EXPECT_EQ(rates().fetchTime(), kNow);
    EXPECT_EQ(rates().convert("USD", "EUR", 10), 8.0);
}

TEST_F(ExchangeRatesTest, SignedOutStartWaitsForTheSession) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start()) << backend.output().toStdString();
    useBackend(backend.baseUrl(), backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"}));
    LogCapture log;
    QSignalSpy changed(&rates(), &ExchangeRateService::ratesChanged);
    runTask(rates().init());
    // A lookup and an explicit refresh while signed out both end in waiting: no request is sent,
    // and no failure is logged.
    EXPECT_FALSE(rates().rate("USD", "EUR"));
    runTask(rates().refresh());
    EXPECT_FALSE(rates().isRefreshing()) << "nothing is asked of the backend while signed out";
    EXPECT_TRUE(rates().isWaitingForSession());
    EXPECT_TRUE(log.lines().filter("[fx]").isEmpty()) << log.lines().join("\n").toStdString();

    runTask(client->signUp(QStringLiteral("fx-wait-%1@example.com").arg(QFileInfo(root()).fileName()), "a-long-password-1"));
    // Nothing calls refresh after the sign-up; the arrival of the session alone must start the
    // waiting read, and its success is seen by the signal.
    ASSERT_TRUE(waitUntil([&] { return changed.size() == 1; }));
    EXPECT_FALSE(rates().isWaitingForSession());
    EXPECT_TRUE(rates().rate("USD", "EUR"));
    EXPECT_TRUE(log.lines().filter("[fx]").isEmpty()) << log.lines().join("\n").toStdString();
}
