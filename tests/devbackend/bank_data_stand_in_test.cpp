/*
 * Drives two HTTP services of a freshly started backend: a paged feed of bank postings and a
 * parser that turns bank lines into transactions. For the feed, an admin call plants an account
 * with its postings and hands back a refresh token; the customer token and that refresh token
 * together buy the access token that reads the account. The client id and secret come from files
 * the backend keeps beside its database. The parser needs none of this, only a signed-up user's
 * token.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "backend_http.h"

// The bank-data service and parse worker stand-ins of the older bank import.
class BankDataStandInTest : public ::testing::Test {
protected:
    static constexpr const char* kAdminToken = "bank-data-admin-token";

    void SetUp() override {
        // The backend takes its admin token from the environment, so the variable is set before
        // start(). It is removed afterwards because the environment belongs to the whole test
        // process and would reach backends started later.
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        ASSERT_TRUE(backend.start());
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        http = std::make_unique<BackendHttp>(backend);
    }

    // The file name is the database path with the suffix appended. A file that does not open fails
    // the test but does not stop it; the result is then an empty string.
    QString credential(const char* suffix) const {
        QFile f(backend.databasePath() + QLatin1String(suffix));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll().trimmed());
    }
    static QJsonObject body(const HttpResult& r) { return QJsonDocument::fromJson(r.body).object(); }

    // Only the secret is a parameter, so a test can send a wrong one with the right client id.
    HttpResult customerToken(const QString& secret) {
        return http->post("/bank-data/v1/auth/customer/token",
                          {{"client_id", credential(".bank-data-client-id")}, {"client_secret", secret},
                           {"grant_type", "client_credentials"}, {"customer_app_id", "app"}, {"redirect_uri", "https://x"}});
    }
    HttpResult refresh(const QString& customer, const QString& refreshToken) {
        return http->post("/bank-data/v1/auth/token/refresh", {{"refresh_token", refreshToken}}, customer);
    }
    // Posting i gets the id t plus two digits, the amount -1 - i and day 1 + i of March 2025. With
    // 25 postings the last is t24, -25 USD, on 2025-03-25. More than 31 would run past the end of
    // the month.
    QString login(const QString& account, int postings) {
        QJsonArray list;
        for (int i = 0; i < postings; ++i)
            list.append(QJsonObject{{"transaction_id", QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'))},
                                    {"description", "x"},
                                    {"amount", QJsonObject{{"value", -1.0 - i}, {"currency", "USD"}}},
                                    {"posted_date", QStringLiteral("2025-03-%1").arg(1 + i, 2, 10, QLatin1Char('0'))}});
        const HttpResult r = http->admin("POST", "/admin/v1/bank-data/logins", {{"account_id", account}, {"postings", list}},
                                         kAdminToken);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return body(r).value("refresh_token").toString();
    }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
};

TEST_F(BankDataStandInTest, ClientCredentialsRotatingRefreshAndPagedPostings) {
    EXPECT_EQ(customerToken("not-the-secret").status, 401);
    const HttpResult customer = customerToken(credential(".bank-data-client-secret"));
    ASSERT_EQ(customer.status, 200) << customer.body.constData();
    // From here on the name means the token and hides the fixture method, so the method calls have
    // to come first.
    const QString customerToken = body(customer).value("access_token").toString();

    const QString firstRefresh = login("acc-a", 25);
    login("acc-b", 1);  // the same posting ids at another account stay apart
    const HttpResult refreshed = refresh(customerToken, firstRefresh);
    ASSERT_EQ(refreshed.status, 200) << refreshed.body.constData();
    const QString rotated = body(refreshed).value("refresh_token").toString();
    EXPECT_FALSE(rotated.isEmpty());
    EXPECT_NE(rotated, firstRefresh);
    EXPECT_EQ(refresh(customerToken, firstRefresh).status, 401);  // a refresh token works once
    // A good refresh token is not enough: the customer token sent with it is checked too.
    EXPECT_EQ(refresh("not-a-token", rotated).status, 401);
    const QString access = body(refreshed).value("access_token").toString();

    // With 25 postings and pages of 20, the first page runs from t24 down to t05 and the second
    // from t04 to t00.
    const HttpResult first = http->get("/bank-data/v1/transactions/acc-a?offset=0&limit=20", access);
    ASSERT_EQ(first.status, 200);
    const QJsonArray page1 = body(first).value("transactions").toArray();
    EXPECT_EQ(page1.size(), 20);
    EXPECT_EQ(page1.first().toObject().value("transaction_id").toString(), QStringLiteral("t24"));  // newest first
    EXPECT_EQ(page1.first().toObject().value("posted_date").toString(), QStringLiteral("2025-03-25"));
    EXPECT_EQ(body(first).value("total_transactions").toInt(), 25);
    const QJsonArray page2 =
        body(http->get("/bank-data/v1/transactions/acc-a?offset=20&limit=20", access)).value("transactions").toArray();
    ASSERT_EQ(page2.size(), 5);
    EXPECT_EQ(page2.last().toObject().value("transaction_id").toString(), QStringLiteral("t00"));
    // The access token is bound to the account it was issued for, so another account is forbidden
    // (403), while a customer token is no access token at all (401).
    EXPECT_EQ(http->get("/bank-data/v1/transactions/acc-b?offset=0&limit=20", access).status, 403);
    EXPECT_EQ(http->get("/bank-data/v1/transactions/acc-a?offset=0&limit=20", customerToken).status, 401);
}

TEST_F(BankDataStandInTest, ParseWorkerNeedsTheUsersSessionAndAnswersEachBankLine) {
    // Categories travel as a title with the id in brackets, and the content holds one bracketed
    // group per bank line.
    const QJsonObject request{
        {"date", "2025-03-07, Fri"},
        {"categoryListExpense", QJsonArray{"Food(id:12)", "Uncategorised(id:15)"}},
        {"categoryListIncome", QJsonArray{"Salary(id:20)"}},
        {"categorisationRules", QJsonArray{}},
        {"currency", "USD"},
        {"language", ""},
        {"content", "(description: Food stall 1, amount: -12.5, currency: USD, date: 2025-03-01, type: Expense) "
                    "(description: ACME salary, amount: 3200.0, currency: USD, date: 2025-03-02T10:00:00Z, type: Income)"}};
    EXPECT_EQ(http->post("/parse-worker/", request).status, 401);
    const TestUser ann = http->signUp("ann-parse@example.com");
    const HttpResult reply = http->post("/parse-worker/", request, ann.token);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    const QJsonArray transactions = body(reply).value("transactions").toArray();
    ASSERT_EQ(transactions.size(), 2);
    const QJsonObject food = transactions[0].toObject();
    EXPECT_EQ(food.value("item").toString(), QStringLiteral("Food stall 1"));
    // The sign is dropped, -12.5 becoming 12.5; the type alone tells money out from money in.
    EXPECT_EQ(food.value("amount").toDouble(), 12.5);
    EXPECT_EQ(food.value("type").toString(), QStringLiteral("Expense"));
    EXPECT_EQ(food.value("date").toString(), QStringLiteral("2025-03-01"));
    EXPECT_EQ(food.value("category_id").toInteger(), 12);
    const QJsonObject salary = transactions[1].toObject();
    EXPECT_EQ(salary.value("type").toString(), QStringLiteral("Income"));
    // The timestamp 2025-03-02T10:00:00Z is cut to its date.
    EXPECT_EQ(salary.value("date").toString(), QStringLiteral("2025-03-02"));
    EXPECT_EQ(salary.value("category_id").toInteger(), 20);
}
