#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The budget pages' texts written in code, each in the ten languages: the delete
// confirmation of the budget list, and the retry of the budget
// transactions page.
class BudgetStrings {
public:
    // "Delete budgets?"
    static QString deleteBudgetsTitle(int count, const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 2 budgets. This action cannot be undone."
    static QString deleteBudgetsText(int count, const FFLocalizations& l = FFLocalizations::of());
    // The button under a budget's transactions that could not be loaded.
    static QString retry(const FFLocalizations& l = FFLocalizations::of());
    // An income goal's words between its coloured difference and its amount, as the
    // budget list and the chat's chip write them: " exceeded goal of " once the goal is
    // passed, " more to reach goal of " before.
    static QString incomeGoalWording(bool passed, const FFLocalizations& l = FFLocalizations::of());
};
