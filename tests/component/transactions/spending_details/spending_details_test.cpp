#include <gtest/gtest.h>

#include "component/transactions/spending_details/spending_details_widget_state.h"
#include "totals_currency_fixture.h"

namespace {

class SpendingDetailsTest : public TotalsCurrencyTest {
protected:
    static QVariantMap figures(double expense, double income, double transfer, bool showInitial = false,
                               double initial = 0, const QString& symbol = "$") {
        return {{"expense", expense}, {"income", income}, {"transfer", transfer}, {"showInitialBalance", showInitial},
                {"initialBalance", initial}, {"currencySymbol", symbol}};
    }
};

}  // namespace

// The total is income + transfer − expense, with the initial balance only when shown;
// the transfer takes the error colour below 0, the success one above and none at 0.
TEST_F(SpendingDetailsTest, TotalsAndTransferTone) {
    SpendingDetailsWidgetState card;
    card.setFigures(figures(120, 200, -30));
    EXPECT_EQ(card.totalText(), "$50");
    EXPECT_EQ(card.transferText(), "$-30");
    EXPECT_EQ(card.transferTone(), AmountTone::Negative);
    card.setFigures(figures(120, 200, -30, true, 1000));
    EXPECT_EQ(card.totalText(), "$1,050");
    EXPECT_EQ(card.initialBalanceText(), "$1,000");
    card.setFigures(figures(120, 200, 0, false, 1000));
    EXPECT_EQ(card.transferTone(), AmountTone::Plain);
    EXPECT_EQ(card.totalText(), "$80") << "an initial balance not shown is not added";
    card.setFigures(figures(0, 0, 5));
    EXPECT_EQ(card.transferTone(), AmountTone::Positive);
}

// A currency without a symbol shows "$"; combined totals show the main currency's
// symbol whatever the currency handed in.
TEST_F(SpendingDetailsTest, SymbolFollowsCombinedTotals) {
    SpendingDetailsWidgetState card;
    card.setFigures(figures(10, 0, 0, false, 0, ""));
    EXPECT_EQ(card.expenseText(), "$10");
    card.setFigures(figures(10, 0, 0, false, 0, "£"));
    EXPECT_EQ(card.expenseText(), "£10");
    combineTotals("EUR", "€", {1, 2});
    EXPECT_EQ(card.expenseText(), "€10");
    AmountFormatStruct format;
    format.currencyAfter = true;
    FFAppState::instance().setAmountFormat(format);
    EXPECT_EQ(card.expenseText(), "10€");
}
