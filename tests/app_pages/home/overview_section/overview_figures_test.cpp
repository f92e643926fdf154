#include <gtest/gtest.h>

#include "app_pages/home/overview_section/overview_figures.h"
#include "list_rows.h"
#include "totals_currency_fixture.h"

namespace {

WalletViewWithMembersRow wallet(qint64 id, double initialBalance, const QString& code = "USD") {
    return WalletViewWithMembersRow(QJsonObject{{"id", id}, {"initial_balance", initialBalance}, {"currency_code", code}});
}

InputViewRow row(const QString& type, double amount, qint64 wallet = 1, const QString& code = "USD") {
    return listRow({{"type", type}, {"category_type", type}, {"category_title", type}, {"amount", amount},
                    {"wallet_id", wallet}, {"wallet_currency_code", code}, {"date", "2025-03-05T10:00:00"}});
}

using OverviewFiguresTest = TotalsCurrencyTest;

}  // namespace

// A transfer between two selected wallets cancels out; one to an unselected wallet
// lowers the net; all time adds the initial balances, other periods only hand them on.
TEST_F(OverviewFiguresTest, TransfersAndOpeningBalance) {
    const QList<InputViewRow> rows{row("Expense", 120), row("Income", 200), transferLeg(10, 11, 1, 1, 2, "2025-03-05", 30),
                                   transferLeg(11, 10, 2, 1, 2, "2025-03-05", 30), transferLeg(12, 13, 1, 1, 3, "2025-03-05", 25)};
    const QList<WalletViewWithMembersRow> wallets{wallet(1, 1000), wallet(2, 50), wallet(3, 7)};
    const OverviewFigures month = overviewFigures(overviewRows(rows, false), wallets, {1, 2}, false, false);
    EXPECT_EQ(month.expense, 120);
    EXPECT_EQ(month.income, 200);
    EXPECT_EQ(month.netTransfer(), -25);
    EXPECT_EQ(month.netChange, 55);
    EXPECT_EQ(month.openingBalance, 1050) << "always computed, for the spending details";
    const OverviewFigures allTime = overviewFigures(overviewRows(rows, false), wallets, {1, 2}, true, false);
    EXPECT_EQ(allTime.netChange, 1105);
    const OverviewFigures empty = overviewFigures(overviewRows({}, false), wallets, {1}, true, false);
    EXPECT_EQ(empty.netChange, 1000);
}

// Combined totals convert each row and balance; a currency without a rate is left out
// and named, never added as if it were the main currency.
TEST_F(OverviewFiguresTest, CombinedTotalsLeaveOutCurrenciesWithoutRate) {
    combineTotals("USD", "$", {1, 2, 3});
    const OverviewRows rows = overviewRows({row("Expense", 10, 1, "USD"), row("Expense", 10, 2, "EUR"),
                                            row("Expense", 1000, 3, "XTS"), row("Income", 5, 3, "XTS")},
                                           true);
    const OverviewFigures f =
        overviewFigures(rows, {wallet(1, 100), wallet(2, 100, "EUR"), wallet(3, 100, "XTS")}, {1, 2, 3}, true, true);
    EXPECT_EQ(f.expense, 30) << "10 USD and 10 EUR at 0.5 EUR per USD";
    EXPECT_EQ(f.income, 0);
    EXPECT_EQ(f.openingBalance, 300);
    EXPECT_EQ(rows.currenciesWithoutRate, QStringList{"XTS"});
    EXPECT_EQ(f.currenciesWithoutRate, QStringList{"XTS"});
    EXPECT_EQ(rows.categoryEntries("Expense").size(), 2) << "nor in the breakdown";
    EXPECT_EQ(rows.datedAmounts("Income").size(), 0) << "nor in the trend";
    // One wallet alone: nothing is converted and nothing left out.
    const OverviewRows single = overviewRows({row("Expense", 1000, 3, "XTS")}, false);
    EXPECT_TRUE(single.currenciesWithoutRate.isEmpty());
    EXPECT_EQ(overviewFigures(single, {}, {3}, false, false).expense, 1000);
}
