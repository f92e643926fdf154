/*
 * Checks the line that shows a converted amount with the rate behind it, and the figure formatting
 * it relies on. The rate is worded in whichever direction gives at least 1, while the amount is
 * converted with the rate as given.
 */
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/currency/currency_conversion_line/conversion_line.h"
#include "component/currency/currency_conversion_line/rate_figures.h"
#include "component/currency/currency_conversion_line/rate_source.h"
#include "app_state_fixture.h"

namespace {

class ConversionLineTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
    }
    void TearDown() override {
        AppStateTest::TearDown();
    }
};

TEST_F(ConversionLineTest, ReadsTheRateInTheDirectionAtLeastOne) {
    struct Case {
        ConversionLineInput input;
        QString converted;
        QString description;
    };
    // In the first case 100 × 0.95 gives €95. As 0.95 is below 1 the text turns it round: 1 / 0.95
    // = 1.0526 USD for 1 EUR. A rate of exactly 1 is not turned.
    const Case cases[] = {
        {{100, "USD", "EUR", "€", 0.95, RateSource::market}, "≈ €95", "Market rate: 1 EUR = 1.0526 USD"},
        {{10, "EUR", "JPY", "¥", 162.3456789, RateSource::user}, "≈ ¥1,623", "Your rate: 1 EUR = 162.3457 JPY"},
        {{100, "JPY", "EUR", "€", 0.0061, RateSource::saved}, "≈ €0.61", "Rate used: 1 EUR = 163.9344 JPY"},
        {{5, "SGD", "USD", "$", 1.0, RateSource::market}, "≈ $5", "Market rate: 1 SGD = 1 USD"},
        {{5, "SGD", "USD", "$", std::nullopt, RateSource::market}, "",
         "No exchange rate available. Tap Change rate to enter one."},
    };
    for (const Case& c : cases) {
        const ConversionLine line(c.input);
        EXPECT_EQ(line.convertedText(), c.converted);
        EXPECT_EQ(line.description(), c.description);
    }
    // The symbol's side comes from the app state, not from the input.
    FFAppState::instance().updateAmountFormatStruct([](AmountFormatStruct& f) { f.currencyAfter = true; });
    EXPECT_EQ(ConversionLine({100, "USD", "EUR", "€", 0.95, RateSource::market}).convertedText(), "≈ 95€");
}

TEST(RateFigures, GroupAndRoundHalvesAwayFromZero) {
    EXPECT_EQ(formatRateFigure(162.3456789), "162.3457");
    EXPECT_EQ(formatRateFigure(12345.5), "12,345.5");
    EXPECT_EQ(formatRateFigure(0.00005), "0.0001");
    EXPECT_EQ(formatRateFigure(-0.00005), "-0.0001");
    EXPECT_EQ(formatRateFigure(1.0), "1");
    EXPECT_EQ(formatAmountFigure(0.125), "0.13");
    EXPECT_EQ(formatAmountFigure(1234567.5), "1,234,567.5");
    // Rounds to zero at two places, and the minus sign must go with it.
    EXPECT_EQ(formatAmountFigure(-0.001), "0");
    EXPECT_EQ(rateSourceText(RateSource::saved), "RateSource.saved");
}

}  // namespace
