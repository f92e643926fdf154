#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The savings pages' texts that take a value, typed lookups of the catalogue (maps
// SavingsWidget): the days left on a one-off goal's card and the bulk delete of the
// goal list (its keys are the kind table's).
class SavingsStrings {
public:
    // "12 days left to savings goal date"
    static QString daysLeft(int days, const FFLocalizations& l = FFLocalizations::of());
    // "Delete savings goals?" (the plural from two goals on, where the language has one)
    static QString deleteGoalsTitle(int count, const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 2 savings goals. This action cannot be undone."
    static QString deleteGoalsText(int count, const FFLocalizations& l = FFLocalizations::of());
};
