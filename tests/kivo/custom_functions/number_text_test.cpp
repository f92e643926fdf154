/*
 * Checks the text a double turns into, and the single line of text that a list of transaction
 * objects turns into. Amounts in that line have the same form as in the first test: 100 reads
 * 100.0 in both.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <cmath>

#include "kivo/custom_functions/clean_finverse_transaction.h"
#include "kivo/custom_functions/number_text.h"

TEST(NumberText, ShortestDigitsWholeValuesAndExponents) {
    struct Case { double value; const char* text; };
    // Whole values keep a .0 and zero keeps its sign. Digits are written out up to 1e20 and down
    // to 0.000001; 1e21 and 1e-7 switch to an exponent.
    const Case cases[] = {{100, "100.0"},        {-12.5, "-12.5"},      {0.1 + 0.2, "0.30000000000000004"},
                          {0, "0.0"},            {-0.0, "-0.0"},        {1e20, "100000000000000000000.0"},
                          {1e21, "1e+21"},       {1.5e22, "1.5e+22"},   {0.000001, "0.000001"},
                          {1e-7, "1e-7"},        {-2.5e-8, "-2.5e-8"},  {123456.789, "123456.789"},
                          {5e-324, "5e-324"},    {1.7976931348623157e308, "1.7976931348623157e+308"},
                          {std::nan(""), "NaN"}, {HUGE_VAL, "Infinity"}, {-HUGE_VAL, "-Infinity"}};
    for (const Case& c : cases) EXPECT_EQ(shortestNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(CleanFinverseTransaction, LinesForTheParser) {
    const QDate today(2025, 3, 7);
    const QJsonArray list{
        QJsonObject{{"description", "  Coffee \"Bar\"\r\nMain st "},
                    {"amount", QJsonObject{{"value", -12.5}, {"currency", "EUR"}}},
                    {"posted_date", "2025-03-01"}},
        QJsonObject{{"description", "Salary"}, {"amount", QJsonObject{{"value", 100}}}},
        QJsonObject{{"amount", QJsonObject{{"value", "not a number"}}}, {"posted_date", "2025-02-28T10:00:00Z"}}};
    // Each quote, CR and LF becomes one blank, hence three blanks after Bar, and the ends are
    // trimmed. Gaps are filled with USD, today's date and 0.0, and an amount of zero counts as
    // Income.
    EXPECT_EQ(cleanFinverseTransaction(list, today).value_or("none"),
              QStringLiteral("(description: Coffee  Bar   Main st, amount: -12.5, currency: EUR, date: 2025-03-01, "
                             "type: Expense) (description: Salary, amount: 100.0, currency: USD, date: 2025-03-07, "
                             "type: Income) (description: , amount: 0.0, currency: USD, date: 2025-02-28T10:00:00Z, "
                             "type: Income)"));
    // An empty list gives an empty text, while no list at all gives no text.
    EXPECT_EQ(cleanFinverseTransaction(QJsonArray{}, today), QString());
    EXPECT_EQ(cleanFinverseTransaction(std::nullopt, today), std::nullopt);
}
