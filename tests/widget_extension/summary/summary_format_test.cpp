/*
 * Checks how an amount becomes text: minus before the symbol, commas between thousands, no
 * trailing zeros, and a plain zero for negative zero and NaN.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

#include "widget_extension/summary/summary_format.h"

namespace {

TEST(SummaryAmount, TwoDecimalsAtMostTiesToEven) {
    // 0.125 and 0.375 are exact in binary and so real ties.
    const std::tuple<double, const char*, const char*> cases[] = {
        {-1234.5, "$", "-$1,234.5"},
        {1234567.891, "$", "$1,234,567.89"},
        {0, "$", "$0"},
        {-0.0, "$", "$0"},
        {1850, "€", "€1,850"},
        {-12.3, "", "-12.3"},
        {0.125, "$", "$0.12"},  // a tie goes to the even digit
        {0.375, "$", "$0.38"},
        {1.005, "$", "$1"},     // 1.00499999... in binary
        {std::numeric_limits<double>::quiet_NaN(), "$", "$0"},
    };
    for (const auto& [amount, symbol, text] : cases)
        EXPECT_EQ(formatSummaryAmount(amount, QString::fromUtf8(symbol)), QString::fromUtf8(text)) << amount;
}

}  // namespace
