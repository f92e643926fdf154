#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the AI budget set-up, typed lookups of the catalogue: the failure dialog of the entry page
// and the title suffixes of the budgets the outcome page writes.
class BudgetAiStrings {
public:
    // "Something went wrong"
    static QString failureTitle(const FFLocalizations& l = FFLocalizations::of());
    // "We're currently experiencing some server issues. ... at <address> for more information."
    static QString failureMessage(const QString& supportEmail, const FFLocalizations& l = FFLocalizations::of());
    // "Dismiss"
    static QString dismiss(const FFLocalizations& l = FFLocalizations::of());
    // "Manual entry"
    static QString manualEntry(const FFLocalizations& l = FFLocalizations::of());
    // "Skip"
    static QString skip(const FFLocalizations& l = FFLocalizations::of());
    // " (Wants)"
    static QString wantsSuffix(const FFLocalizations& l = FFLocalizations::of());
    // " (Needs)"
    static QString needsSuffix(const FFLocalizations& l = FFLocalizations::of());
};
