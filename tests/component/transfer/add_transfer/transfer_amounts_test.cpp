/*
 * Checks the values behind the amounts of a transfer: the received amount and rate line to show,
 * the sent text a typed received amount leads to, and how rates and plain amounts are printed. The
 * first three tests start from one EUR to JPY pair and change it step by step, so each expectation
 * depends on the assignments above it.
 */
#include <gtest/gtest.h>

#include "component/transfer/add_transfer/transfer_amounts.h"

namespace {

// EUR to JPY at 150, as the examples of the sheet.
TransferAmounts eurToJpy() {
    TransferAmounts a;
    a.sourceCode = QStringLiteral("EUR");
    a.destinationCode = QStringLiteral("JPY");
    a.marketRate = 150;
    return a;
}

}  // namespace

TEST(TransferAmounts, ReceivedFollowsSentUntilTyped) {
    TransferAmounts a = eurToJpy();
    EXPECT_EQ(a.receivedValue(), "");
    EXPECT_EQ(a.rateLine(), "Market rate: 1 EUR = 150 JPY");
    a.sent = 2.5;
    EXPECT_EQ(a.receivedValue(), "375");
    // 2.517 × 150 = 377.55, which rounds to 378 because yen have no decimals.
    a.sent = 2.517;
    EXPECT_EQ(a.receivedValue(), "378");  // whole yen
    a.receivedEdited = true;
    a.receivedText = QStringLiteral("301");
    EXPECT_EQ(a.receivedValue(), "301");
}

TEST(TransferAmounts, TypedReceivedSetsSentWhileSentIsOpen) {
    TransferAmounts a = eurToJpy();
    // 301 / 150 = 2.0067, shown with two decimals for euros.
    EXPECT_EQ(a.sentTextFor(QStringLiteral("301")), QString("2.01"));
    // Zero gives an empty text, which is still a value; the cases below give no value at all.
    EXPECT_EQ(a.sentTextFor(QStringLiteral("0")), QString(""));
    a.amountEdited = true;
    EXPECT_FALSE(a.sentTextFor(QStringLiteral("301")));
    a.amountEdited = false;
    a.marketRate.reset();
    EXPECT_FALSE(a.sentTextFor(QStringLiteral("301")));
}

TEST(TransferAmounts, OwnRateLineAndUseMarketLink) {
    TransferAmounts a = eurToJpy();
    a.sent = 2.5;
    a.amountEdited = true;
    a.receivedEdited = true;
    a.receivedText = QStringLiteral("301");
    // 301 / 2.5 = 120.4, so the typed pair replaces the market's 150.
    EXPECT_EQ(a.rateLine(), "Your rate: 1 EUR = 120.4 JPY");
    EXPECT_TRUE(a.showUseMarketRate());

    a.marketRate.reset();
    EXPECT_FALSE(a.showUseMarketRate());
    a.receivedText = QString();
    EXPECT_EQ(a.rateLine(), "");  // typed, but nothing to show
    a.receivedEdited = false;
    EXPECT_EQ(a.rateLine(), "No exchange rate available. Enter the amount that arrived.");
}

TEST(TransferAmounts, RateTextReadsFromTheLargerUnit) {
    EXPECT_EQ(transferRateText(1.5, "USD", "EUR"), "1 USD = 1.5 EUR");
    // A rate below 1 is turned round: 1 / 0.8 = 1.25, with the codes swapped.
    EXPECT_EQ(transferRateText(0.8, "USD", "EUR"), "1 EUR = 1.25 USD");
    EXPECT_EQ(transferRateText(24500.123456, "USD", "VND"), "1 USD = 24,500.1235 VND");
    EXPECT_EQ(plainAmountText(2500000), "2500000");
    EXPECT_EQ(plainAmountText(2.01), "2.01");
}
