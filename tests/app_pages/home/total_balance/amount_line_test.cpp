/*
 * Checks how wallet and savings rows become the amounts of a home page line. Rows built from JSON
 * go through balanceLineOf or savingsLineOf into an AmountLine, and buildAmountRow turns that into
 * the map whose entries the tests compare.
 */
#include <gtest/gtest.h>

#include "app_pages/home/total_balance/amount_line.h"
#include "app_state.h"
#include "app_state_fixture.h"

namespace {

WalletViewWithMembersRow wallet(QJsonObject row) { return WalletViewWithMembersRow(row); }

// Joins each entry's code and text with a bar, so one list comparison covers order, code and
// amount; an entry without a code starts with the bar.
QStringList texts(const QVariantMap& row) {
    QStringList out;
    for (const QVariant& e : row.value("entries").toList())
        out << e.toMap().value("code").toString() + "|" + e.toMap().value("text").toString();
    return out;
}

class AmountLineTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
    }
    void TearDown() override {
        AppStateTest::TearDown();
    }
};

}  // namespace

TEST_F(AmountLineTest, BalancesPerCurrencyInOrderOfFirstAppearance) {
    // USD sums to 100 + 50 = 150 and stays ahead of EUR; counting the credit wallet's -900 would
    // give -750 instead.
    const AmountLine line = balanceLineOf({wallet({{"currency_code", "USD"}, {"currency_symbol", "$"}, {"initial_balance", 100}}),
                                           wallet({{"currency_code", "EUR"}, {"currency_symbol", "€"}, {"initial_balance", 20}}),
                                           wallet({{"currency_code", "USD"}, {"currency_symbol", "US$"}, {"initial_balance", 50}}),
                                           wallet({{"type", "credit"}, {"currency_code", "USD"}, {"initial_balance", -900}})});
    EXPECT_EQ(line.sources, 3) << "credit cards stay out";
    const QVariantMap row = buildAmountRow("Total balance", line);
    EXPECT_TRUE(row.value("codeShown").toBool());
    EXPECT_EQ(texts(row), (QStringList{"USD|$150", "EUR|€20"})) << "the first symbol of a code is kept";

    // Nulls: "USD" and "$", and columns as 0.
    const AmountLine bare = balanceLineOf({wallet({{"total_income", 30}, {"total_expense", 10}})});
    // The missing initial balance counts as 0, so the amount is 0 + 30 - 10 = 20; with a single
    // currency the code is left out.
    const QVariantMap one = buildAmountRow("Total balance", bare);
    EXPECT_FALSE(one.value("codeShown").toBool());
    EXPECT_EQ(texts(one), QStringList{"|$20"});
}

TEST_F(AmountLineTest, SavingsLeaveChallengesOut) {
    const AmountLine line = savingsLineOf({SavingsWithTotalRow(QJsonObject{{"type", "challenge"}, {"total_amount", 50}}),
                                           SavingsWithTotalRow(QJsonObject{{"type", "one-off"}, {"total_amount", 320},
                                                                           {"currency_code", "USD"}, {"currency_symbol", "$"}})});
    EXPECT_EQ(line.sources, 1);
    EXPECT_EQ(texts(buildAmountRow("Savings", line)), QStringList{"|$320"});
    // A challenge alone leaves no source at all, which differs from a goal whose total is zero.
    EXPECT_EQ(savingsLineOf({SavingsWithTotalRow(QJsonObject{{"type", "challenge"}, {"total_amount", 50}})}).sources, 0);
}
