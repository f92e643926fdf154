/*
 * Checks the text made from numbers and the numbers read back from text. formatAmount() rounds to
 * at most two decimals, groups the thousands or shortens to a K, M, B or T unit, and adds the
 * currency symbol; parseFormattedAmount() reads the comma-grouped form. formatNumber() follows a
 * format kind, a pattern and a locale, and the number helpers cover plain texts, available credit
 * and sums. Much of this is tables of input and expected text, so a new case is often one more
 * row.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/custom_functions/number_helpers.h"

namespace {

struct AmountCase {
    std::optional<double> amount;
    bool shortForm;
    // Absent and empty differ: absent falls back to the dollar sign, empty shows no symbol.
    std::optional<QString> symbol;
    bool dotSeparator;
    bool currencyAfter;
    const char* text;
};

}  // namespace

TEST(FormatAmount, FlagsRoundingAndGrouping) {
    const std::optional<QString> dollar;
    // Halves are judged on the stored binary value: 0.125 is exact and gives 0.13, while 2.675 is
    // held slightly lower and gives 2.67. 1e15 + 0.125 is exact too, but multiplying it by 100
    // before rounding would lose the half, as doubles near 1e17 are 16 apart. The compact unit is
    // picked before rounding, so 999999.999 is 1000K and not 1M, and from the signed amount, so
    // -5000000 stays in thousands.
    const AmountCase cases[] = {
        {1234567.89, false, dollar, false, false, "$1,234,567.89"},
        {100, false, dollar, false, false, "$100"},
        {0, false, dollar, false, false, "$0"},
        {std::nullopt, false, dollar, false, false, "$0"},
        {100, false, dollar, false, true, "100$"},
        {100, false, QString(), false, false, "100"},
        {2500000, false, QStringLiteral("₫"), true, true, "2.500.000₫"},
        {1000, false, dollar, false, false, "$1,000"},
        {999.999, false, dollar, false, false, "$1,000"},
        {-1234.5, false, dollar, false, false, "$-1,234.5"},
        {12.05, false, dollar, false, false, "$12.05"},
        {12.5, false, dollar, false, false, "$12.5"},
        {0.125, false, dollar, false, false, "$0.13"},   // an exact half goes away from zero
        {-0.125, false, dollar, false, false, "$-0.13"},
        {2.675, false, dollar, false, false, "$2.67"},   // stored just below 2.675
        {1.005, false, dollar, false, false, "$1"},      // stored just below 1.005
        {0.375, false, dollar, false, false, "$0.38"},
        // An amount that rounds to zero shows no sign, in either form.
        {-0.001, false, dollar, false, false, "$0"},
        {-0.0, false, dollar, false, false, "$0"},
        {-0.004999, false, dollar, true, true, "0$"},
        {-0.005001, false, dollar, false, false, "$-0.01"},
        {-4.99, true, dollar, false, false, "$0K"},
        {-5.01, true, dollar, false, false, "$-0.01K"},
        {999999, false, dollar, false, false, "$999,999"},
        {1e20, false, dollar, false, false, "$100,000,000,000,000,000,000"},
        {1234567, false, dollar, true, false, "$1.234.567"},
        {1000, false, dollar, true, false, "$1.000"},
        // The compact form: every amount below one million is in thousands.
        {1234, true, dollar, false, false, "$1.23K"},
        {1500000, true, dollar, false, false, "$1.5M"},
        {2000000000, true, dollar, false, false, "$2B"},
        {3.25e12, true, dollar, false, false, "$3.25T"},
        {500, true, dollar, false, false, "$0.5K"},
        {0, true, dollar, false, false, "$0K"},
        {999999.999, true, dollar, false, false, "$1000K"},
        {1.5e15, true, dollar, false, false, "$1500T"},
        {-5000000, true, dollar, false, false, "$-5000K"},
        {1234567, true, dollar, true, true, "1.23M$"},
        {std::numeric_limits<double>::quiet_NaN(), false, dollar, false, false, "$NaN"},
        {0.285, false, dollar, false, false, "$0.28"},   // stored just below 0.285
        {1e15 + 0.125, false, dollar, false, false, "$1,000,000,000,000,000.13"},
    };
    // The widest amount still comes out whole: 309 digits and their separators.
    const QString widest = formatAmount(std::numeric_limits<double>::max());
    // 309 digits make 103 groups of three, hence 102 separators; the 1 is the symbol.
    EXPECT_EQ(widest.size(), 1 + 309 + 102);
    EXPECT_TRUE(widest.startsWith(QStringLiteral("$179,769,313")));
    for (const AmountCase& c : cases) {
        EXPECT_EQ(formatAmount(c.amount, c.shortForm, c.symbol, c.dotSeparator, c.currencyAfter),
                  QString::fromUtf8(c.text))
            << c.text;
    }
}

// A dot that groups thousands puts a comma before the decimals; the comma grouping keeps
// the point, and the compact form, which has no grouping, keeps it too.
TEST(FormatAmount, DotGroupingPutsACommaBeforeTheDecimals) {
    const QString euro = QStringLiteral("€");
    struct Format {
        bool dotSeparator;
        bool currencyAfter;
    };
    // The separator flag comes first, then the position: commaAfter groups with commas and puts
    // the symbol last.
    const Format dotAfter{true, true}, dotBefore{true, false}, commaAfter{false, true};
    struct Case {
        double amount;
        Format format;
        const char* text;
    };
    const Case cases[] = {
        {1234567.89, dotAfter, "1.234.567,89€"},  {2345.75, dotAfter, "2.345,75€"},
        {-4212.25, dotAfter, "-4.212,25€"},       {1234.5, dotBefore, "€1.234,5"},
        {0.5, dotAfter, "0,5€"},                  {-0.125, dotBefore, "€-0,13"},
        {999.999, dotAfter, "1.000€"},            {12, dotAfter, "12€"},
        {1234567.89, commaAfter, "1,234,567.89€"}, {-4212.25, commaAfter, "-4,212.25€"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatAmount(c.amount, false, euro, c.format.dotSeparator, c.format.currencyAfter),
                  QString::fromUtf8(c.text));
    }
    EXPECT_EQ(formatAmount(1234567.89, true, euro, true, true), QStringLiteral("1.23M€"));
}

// Commas and outer spaces are ignored; digits with at most one point are then accepted, and other
// text reads as 0. A leading minus is dropped, so -12 reads as 12 and a negative amount comes back
// positive, while a leading plus makes the text invalid. 400 nines exceed the range of a double
// and also give 0.
TEST(ParseFormattedAmount, OnlyGroupedDigitsWithOnePoint) {
    struct Case {
        std::optional<QString> text;
        double value;
    };
    const Case cases[] = {
        {QStringLiteral("1,234.50"), 1234.5}, {QStringLiteral("-12"), 12},     {QStringLiteral(" 7.25 "), 7.25},
        {QStringLiteral("."), 0},             {QString(), 0},                  {QStringLiteral("   "), 0},
        {QStringLiteral("abc"), 0},           {std::nullopt, 0},               {QStringLiteral("1e5"), 0},
        {QStringLiteral("inf"), 0},           {QStringLiteral("NaN"), 0},      {QStringLiteral("1.2.3"), 0},
        {QStringLiteral("0x10"), 0},          {QStringLiteral("+5"), 0},       {QStringLiteral("1 000"), 0},
        {QStringLiteral(".5"), 0.5},          {QStringLiteral("5."), 5},       {QString(400, u'9'), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseFormattedAmount(c.text), c.value) << (c.text ? c.text->left(20).toStdString() : "absent");
    }
    // What formatAmount writes reads back.
    EXPECT_EQ(parseFormattedAmount(formatAmount(1234567.89, false, QString())), 1234567.89);
}

// Percent scales by 100 and shows whole numbers, so 0.125 becomes 12.5 and then 13. Decimal keeps
// up to three decimals. An absent number gives an empty text.
TEST(FormatNumber, KindsOfTheDefaultLocaleAndCustomPatterns) {
    EXPECT_EQ(formatNumber(std::nullopt, FormatType::percent), QString());
    EXPECT_EQ(formatNumber(0.45, FormatType::percent), QStringLiteral("45%"));
    EXPECT_EQ(formatNumber(0.125, FormatType::percent), QStringLiteral("13%"));
    EXPECT_EQ(formatNumber(1234.5678, FormatType::decimal), QStringLiteral("1,234.568"));
    EXPECT_EQ(formatNumber(1234.5, FormatType::decimal, DecimalType::enUsPattern), QStringLiteral("1,234.5"));
    EXPECT_EQ(formatNumber(1234.5, FormatType::decimal, DecimalType::esPaPattern), QStringLiteral("1,234.5"));
    EXPECT_EQ(formatNumber(45.5, FormatType::custom, DecimalType::automatic, QStringLiteral("###")),
              QStringLiteral("46"));
    // French groups with U+202F, a narrow no-break space, and uses a decimal comma. The escape
    // takes exactly four hex digits, so the 234 after it stays text.
    EXPECT_EQ(formatNumber(1234.5, FormatType::custom, DecimalType::automatic, QStringLiteral("#,##0.00"),
                           QStringLiteral("fr")),
              QStringLiteral("1\u202f234,50"));
    EXPECT_EQ(formatNumber(1500, FormatType::compact), QStringLiteral("1.5K"));
    EXPECT_EQ(formatNumber(1500000, FormatType::compactLong), QStringLiteral("1.5 million"));
    EXPECT_EQ(formatNumber(12345, FormatType::scientific), QStringLiteral("1.2345E4"));
}

// Whether the sign stays depends on the rounded result, not the input: -0.001 with two decimals is
// zero and takes the positive half of 0.00;(0.00), while -0.01 takes the bracketed half. The
// scientific form keeps its sign, as -0.001 does not round to zero there.
TEST(FormatNumber, NegativeNumbersThatRoundToZeroHaveNoSign) {
    struct Case {
        double value;
        FormatType type;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {-0.0001, FormatType::decimal, "", "0"},
        {-0.0, FormatType::decimal, "", "0"},
        {-0.004, FormatType::percent, "", "0%"},
        {-0.001, FormatType::custom, "#,##0.00", "0.00"},
        {-0.001, FormatType::custom, "0.00;(0.00)", "0.00"},
        {-0.01, FormatType::custom, "0.00;(0.00)", "(0.01)"},
        {-0.0005, FormatType::decimal, "", "-0.001"},  // rounds away from zero
        {-0.001, FormatType::scientific, "", "-1E-3"},
        {-std::numeric_limits<double>::infinity(), FormatType::decimal, "", "-∞"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.type, DecimalType::automatic, QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
    }
}

TEST(NumberHelpers, CleanNumbersCreditAndSums) {
    // cleanSupabaseNumber() drops a zero fraction and writes no exponent even for 1e20, whereas
    // decimalNumberText() keeps at least one decimal: 3 against 150.0.
    EXPECT_EQ(cleanSupabaseNumber(3.0), QStringLiteral("3"));
    EXPECT_EQ(cleanSupabaseNumber(3.25), QStringLiteral("3.25"));
    EXPECT_EQ(cleanSupabaseNumber(-0.0), QStringLiteral("0"));
    EXPECT_EQ(cleanSupabaseNumber(1e20), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(cleanSupabaseNumber(std::nullopt), QString());
    EXPECT_EQ(decimalNumberText(150), QStringLiteral("150.0"));
    EXPECT_EQ(decimalNumberText(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(decimalNumberText(0), QStringLiteral("0.0"));

    // The first argument is the starting amount and also the ceiling: 1000 - 300 + 500 would be
    // 1200, but 1000 comes back. The second, fourth and fifth arguments add, the third and sixth
    // subtract: 1000 + 100 + 50 - 400 = 750.
    EXPECT_EQ(calculateAvailableCredit(1000, 0, 300, 0, 0, 0), 700);
    EXPECT_EQ(calculateAvailableCredit(1000, 0, 300, 500, 0, 0), 1000);
    EXPECT_EQ(calculateAvailableCredit(1000, 100, 0, 0, 50, 400), 750);

    EXPECT_EQ(sumList(std::nullopt), 0);
    EXPECT_EQ(sumList(QList<double>{1.5, 2.5, -1}), 3);
}
