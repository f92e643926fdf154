/*
 * Starts a backend process for each test and checks what `exchange_rate_latest` returns after each
 * way rates get in: the start-up content, an admin POST and a JSON file in the data directory.
 * Tests write with setRates() or writeRatesFile(), then mostly compare the whole map from
 * latest(), so a currency left over from an earlier set fails just like a wrong number. The admin
 * test also sends a message through the transaction parser, to see the same rates used there.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "services/currency/extra_currencies.h"

// The backend's exchange rates: what a fresh backend holds, the admin endpoint and
// the operator's rates file, read through REST as the app reads them.
class BackendExchangeRatesTest : public ::testing::Test {
protected:
    static constexpr const char* kAdminToken = "rates-admin-token";

    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "the backend's schema description is not in this checkout";
        // The token must be in the environment before start(), since the child process gets its
        // environment when it is launched. It is unset before the assertion, so a failed start
        // does not leave it behind for the tests that follow.
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        const bool started = backend.start();
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started) << backend.output().toStdString();
        http = std::make_unique<BackendHttp>(backend);
        user = http->signUp(QStringLiteral("rates@example.com"));
    }

    // Keyed by currency code: should the view return a code twice, the later row would win here
    // and the duplicate would go unseen.
    QHash<QString, double> latest() {
        const HttpResult r = http->get("/rest/v1/exchange_rate_latest?select=currency_code,rate_per_usd,rate_date", user.token);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        QHash<QString, double> rates;
        for (const QJsonValue& row : r.array())
            rates.insert(row["currency_code"].toString(), row["rate_per_usd"].toDouble());
        return rates;
    }
    HttpResult setRates(const QJsonObject& body) {
        return http->admin("POST", "/admin/v1/exchange-rates", body, kAdminToken);
    }
    // The QFile closes as it goes out of scope, so the whole text is on disk when this returns and
    // the next GET can read it. The assertion ends only this helper, not the calling test.
    void writeRatesFile(const QByteArray& json) {
        QFile file(QDir(backend.dataDir()).filePath("exchange-rates.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser user;
};

TEST_F(BackendExchangeRatesTest, FreshBackendHasARateForEveryCurrencyOfTheAppsList) {
    const QHash<QString, double> rates = latest();
    // value() gives 0 for a code that is not in the hash, so this one check catches a missing rate
    // as well as a zero one.
    for (const CurrencyEntry& e : allCurrencies()) {
        EXPECT_GT(rates.value(e.code), 0) << e.code.toStdString();
    }
    EXPECT_EQ(rates.value("USD"), 1.0);
}

TEST_F(BackendExchangeRatesTest, AdminReplacesEveryRateOrRefusesABadOneWholly) {
    HttpResult r = setRates({{"rate_date", "2025-03-01"}, {"rates", QJsonObject{{"USD", 1.0}, {"EUR", 0.95}}}});
    ASSERT_EQ(r.status, 204) << r.body.constData();
    // The start-up currencies are gone: a set replaces the table and is not merged into it.
    EXPECT_EQ(latest(), (QHash<QString, double>{{"USD", 1.0}, {"EUR", 0.95}}));

    // Zero, negative, a number written as a string, and null. Each travels beside a valid USD
    // rate, so a set stored without its bad entry would drop EUR and fail the comparison further
    // down.
    for (const QJsonValue& bad : {QJsonValue(0), QJsonValue(-2), QJsonValue("1.1"), QJsonValue()}) {
        r = setRates({{"rate_date", "2025-03-02"}, {"rates", QJsonObject{{"USD", 1.0}, {"GBP", bad}}}});
        EXPECT_EQ(r.status, 400) << r.body.constData();
    }
    EXPECT_EQ(setRates({{"rates", QJsonObject{}}}).status, 400);
    EXPECT_EQ(setRates({{"rate_date", "soon"}, {"rates", QJsonObject{{"USD", 1.0}}}}).status, 400);
    EXPECT_EQ(latest(), (QHash<QString, double>{{"USD", 1.0}, {"EUR", 0.95}})) << "nothing changed";
    EXPECT_EQ(http->admin("POST", "/admin/v1/exchange-rates", {{"rates", QJsonObject{{"USD", 1.0}}}}, "wrong").status, 403);

    // The parser converts by the same table.
    const QJsonObject body{{"date", "2025-03-01"}, {"content", "dinner 10 EUR"},
                           {"categoryListExpense", QJsonArray{"Food(id:12)(subcategory:)"}},
                           {"categoryListIncome", QJsonArray{}}, {"currency", "USD"}, {"language", "en"},
                           {"chatHistory", QJsonArray{}}, {"currency_mode", "original"}};
    const HttpResult parsed = http->request("POST", "/functions/v1/add-transaction-current-v2", QJsonDocument(body).toJson());
    const QJsonObject t = parsed.object()["transactions"].toArray().first().toObject();
    // The table holds units per USD, so one EUR is 1 / 0.95 = 1.0526... USD. The rate stays
    // unrounded while the amount is rounded to cents: 10 x 1.0526... = 10.526..., stored as 10.53.
    EXPECT_DOUBLE_EQ(t["exchange_rate"].toDouble(), 1.0 / 0.95);
    EXPECT_DOUBLE_EQ(t["amount"].toDouble(), 10.53);
}

// No step waits for the backend after a write: a changed file has to show in the very next GET.
TEST_F(BackendExchangeRatesTest, OperatorsFileIsReadAgainWhenItChangesAndABadOneChangesNothing) {
    writeRatesFile(R"({"rate_date": "2025-04-01", "rates": {"USD": 1, "EUR": 0.9, "JPY": 150}})");
    EXPECT_EQ(latest(), (QHash<QString, double>{{"USD", 1.0}, {"EUR", 0.9}, {"JPY", 150.0}}));

    QThread::msleep(20);  // a new modification time
    writeRatesFile(R"({"rate_date": "2025-04-02", "rates": {"USD": 1, "EUR": 0}})");
    EXPECT_EQ(latest(), (QHash<QString, double>{{"USD", 1.0}, {"EUR", 0.9}, {"JPY", 150.0}}));
    writeRatesFile("not json");
    EXPECT_EQ(latest().size(), 3);

    QThread::msleep(20);
    // A good file is taken up again after the two bad ones, and JPY goes because this file does
    // not list it.
    writeRatesFile(R"({"rate_date": "2025-04-03", "rates": {"USD": 1, "EUR": 0.95}})");
    EXPECT_EQ(latest(), (QHash<QString, double>{{"USD", 1.0}, {"EUR", 0.95}}));
}
