/*
 * Turns the parsed amount into a form error; 0 itself fails, so it gets the message too.
 */
#include "component/budget/budget_category_options/budget_amount_validator.h"

#include "kivo/custom_functions/amount_text.h"
#include "l10n/budget_form_strings.h"

std::optional<QString> budgetAmountError(const std::optional<QString>& text) {
    if (parseFormattedAmount(text) > 0) return std::nullopt;
    return BudgetFormStrings::amountGreaterThanZero();
}
