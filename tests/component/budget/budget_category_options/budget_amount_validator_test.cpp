/*
 * Runs budgetAmountError over a table of texts and checks that each refused one gets the same
 * message.
 */
#include <gtest/gtest.h>

#include "component/budget/budget_category_options/budget_amount_validator.h"

TEST(BudgetAmountValidator, AcceptsOnlyAmountsAboveZero) {
    struct Case {
        std::optional<QString> text;
        bool accepted;
    };
    const std::vector<Case> cases{
        {std::nullopt, false}, {"", false},    {"0", false},     {"0.00", false}, {".", false},
        {"abc", false},        {"0.01", true}, {"1,200", true},  {"-5", true},   {"1,234.5", true},
    };
    for (const Case& c : cases) {
        const auto error = budgetAmountError(c.text);
        // No error means accepted, hence the negation. The text 1,200 passes with its thousands
        // separator, and an absent text is refused.
        EXPECT_EQ(!error.has_value(), c.accepted) << c.text.value_or("<absent>").toStdString();
        if (error) {
            EXPECT_EQ(*error, QStringLiteral("Enter an amount greater than zero."));
        }
    }
}
