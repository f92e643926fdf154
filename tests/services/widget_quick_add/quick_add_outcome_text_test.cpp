/*
 * Checks the title and body that tell the outcome of a quick add. One transaction gives its item
 * as the title and its remaining parts as the body; several give a count as the title and a line
 * each. Symbol, side and separators come from the format, the words from the language, and the day
 * is told relative to the date passed in.
 */
#include <gtest/gtest.h>

#include "services/widget_quick_add/quick_add_outcome_text.h"

namespace {

TransactionDataApiResponseStruct entry(const QJsonObject& fields) { return TransactionDataApiResponseStruct::fromMap(fields); }

// Euros after the amount, thousands grouped with dots.
QuickAddOutcomeText::Format eurosWithDots() {
    QuickAddOutcomeText::Format format;
    format.currencySymbol = "€";
    format.dotSeparator = true;
    format.currencyAfter = true;
    return format;
}

TEST(QuickAddOutcomeText, OneTransactionGivesItsItemOverItsNonEmptyParts) {
    // 29 March has only 23 hours there, so a count of full 24-hour days would come to 0 and miss
    // "Yesterday".
    const QDate today(2026, 3, 30);  // the day after the spring clock change in Europe
    QuickAddOutcomeText::Format format;
    format.currencySymbol = "$";
    // Only 7 has a title here, so the entry with subcategory 9 shows its category alone.
    format.subcategoryTitles = {{7, "Lunch"}};
    // The sign comes from the type, not from the amount: an expense of -12.5 shows a single minus.
    // A transfer shows neither a sign nor its category. Today's date is left out, the day before
    // becomes a word, an older one is written in full, and one that can't be read, "later", is
    // dropped.
    const struct {
        QJsonObject transaction;
        const char* title;
        const char* body;
    } cases[] = {
        {{{"item", "Paycheck"}, {"amount", 1500}, {"type", "Income"}, {"category_title", "Salary"}, {"date", "2026-03-29"}},
         "Logged: Paycheck", "+$1,500 · Salary · Yesterday"},
        {{{"item", "Lunch"}, {"amount", -12.5}, {"type", "Expense"}, {"category_title", "Food"}, {"subcategory_id", 7},
          {"date", "2026-03-30"}},
         "Logged: Lunch", "−$12.5 · Food › Lunch"},
        {{{"item", "Savings"}, {"amount", 200}, {"type", "Expense"}, {"is_transfer", true}, {"category_title", "Moves"},
          {"date", "2026-03-01"}},
         "Logged: Savings", "$200 · 2026-03-01"},
        {{{"item", ""}, {"amount", 3}, {"type", "Expense"}, {"subcategory_id", 9}, {"category_title", "Food"}, {"date", "later"}},
         "Logged: Transaction", "−$3 · Food"},
    };
    for (const auto& c : cases) {
        const QuickAddOutcomeText text = QuickAddOutcomeText::of({entry(c.transaction)}, format, "en", today);
        EXPECT_EQ(text.title, QString::fromUtf8(c.title));
        EXPECT_EQ(text.body, QString::fromUtf8(c.body));
    }
}

TEST(QuickAddOutcomeText, SeveralTransactionsGiveACountOverOneLineEach) {
    const QuickAddOutcomeText::Format format = eurosWithDots();
    // Each line skips what its entry lacks: Rent has no date and ends at its category, while Bonus
    // has no category and goes from the amount to the day.
    const QuickAddOutcomeText text = QuickAddOutcomeText::of(
        {entry({{"item", "Rent"}, {"amount", 1200}, {"type", "Expense"}, {"category_title", "Home"}}),
         entry({{"item", "Bonus"}, {"amount", 300}, {"type", "Income"}, {"date", "2026-01-04"}})},
        format, "ko", QDate(2026, 1, 5));
    EXPECT_EQ(text.title, "거래 2건을 기록했어요");
    EXPECT_EQ(text.body, QString::fromUtf8("Rent · −1.200€ · Home\nBonus · +300€ · ") + "어제");
}

// The outcome a quick add from a widget reports keeps the user's dot grouping, with a
// comma before the decimals.
TEST(QuickAddOutcomeText, DotGroupingPutsACommaBeforeTheDecimals) {
    const QuickAddOutcomeText text = QuickAddOutcomeText::of(
        {entry({{"item", "Rent"}, {"amount", 1234567.89}, {"type", "Expense"}, {"category_title", "Home"}})},
        eurosWithDots(), "es", QDate(2026, 1, 5));
    // The sign is the minus character, not a hyphen. With a single transaction the item stands in
    // the title, so the body begins at the amount.
    EXPECT_EQ(text.body, QString::fromUtf8("−1.234.567,89€ · Home"));
}

}  // namespace
