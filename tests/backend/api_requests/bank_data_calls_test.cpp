/*
 * Builds a worker body, a transactions address and some token replies through static functions,
 * then compares the results, so no request is sent. The body is checked twice: as raw text for key
 * order and as parsed JSON for values.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "backend/api_requests/bank_data_calls.h"

TEST(BankDataCalls, WorkerBodyKeepsItsKeyOrderAndWritesLists) {
    CFWorkerAddTransactionFinverseCall::Args args;
    args.categoryListExpense = {"Food(id:12)"};
    args.categorisationRules = {"Grab should be \"Transport\""};
    args.content = "(description: A, amount: -1.0, currency: USD, date: 2025-03-07, type: Expense)";
    args.currency = "USD";
    args.date = "2025-03-07, Fri";
    const QString body = CFWorkerAddTransactionFinverseCall::body(args);
    QStringList order;
    // Positions come from the raw text because QJsonObject sorts its keys and can't show the
    // written order.
    for (const char* key : {"date", "categoryListExpense", "categoryListIncome", "categorisationRules", "currency",
                            "language", "content"})
        order << QString::number(body.indexOf(QStringLiteral("\"%1\":").arg(QLatin1String(key))));
    for (int i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1].toInt(), order[i].toInt()) << body.toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(body.toUtf8()).object();
    // toArray() also gives an empty list for a missing key; the position check above is what shows
    // that the unset list is still written.
    EXPECT_EQ(parsed.value("categoryListIncome").toArray(), QJsonArray());
    EXPECT_EQ(parsed.value("categorisationRules").toArray().first().toString(), args.categorisationRules.first());
    EXPECT_EQ(parsed.value("language").toString(), QString());
    EXPECT_EQ(parsed.value("content").toString(), args.content);
}

TEST(BankDataCalls, AccountIdStaysOneEscapedPathSegment) {
    // Dots are encoded as well as slashes, so "../" becomes %2E%2E%2F and can't climb out of the
    // transactions path.
    EXPECT_EQ(FinverseGroup::GetTransactionsCall::url("https://bank.test/v1", "../auth/x?y=1", 20, 20),
              QStringLiteral("https://bank.test/v1/transactions/%2E%2E%2Fauth%2Fx%3Fy%3D1?offset=20&limit=20"));
}

TEST(BankDataCalls, TokenRepliesReadOnlyTexts) {
    const QJsonObject reply{{"access_token", "a"}, {"refresh_token", 5}};
    EXPECT_EQ(FinverseGroup::GetLoginTokenRefreshCall::accessToken(reply), QStringLiteral("a"));
    // The number 5 is not turned into the text "5"; a value that is no text reads as absent.
    EXPECT_EQ(FinverseGroup::GetLoginTokenRefreshCall::loginRefreshToken(reply), std::nullopt);
    EXPECT_EQ(FinverseGroup::GetTransactionsCall::transactions(QJsonObject{{"transactions", "no list"}}), std::nullopt);
}
