#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the category review before a bank history import, written in code.
class CategoryReviewStrings {
public:
    // "Check your categories"
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    // "Your imported transactions are sorted into these. Anything Dovra can't place goes to Uncategorised."
    static QString subtitle(const FFLocalizations& l = FFLocalizations::of());
    // "Expense"
    static QString expense(const FFLocalizations& l = FFLocalizations::of());
    // "Income"
    static QString income(const FFLocalizations& l = FFLocalizations::of());
    // "None yet — anything here would arrive Uncategorised."
    static QString noneYet(const FFLocalizations& l = FFLocalizations::of());
    // "Could not load your categories."
    static QString lookupFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Try again"
    static QString retry(const FFLocalizations& l = FFLocalizations::of());
    // "Add new"
    static QString addNew(const FFLocalizations& l = FFLocalizations::of());
    // "Rules"
    static QString rules(const FFLocalizations& l = FFLocalizations::of());
    // "Tell Dovra where a shop belongs — "Grab should be Transportation" — and every matching transaction is filed that way."
    static QString rulesExplanation(const FFLocalizations& l = FFLocalizations::of());
    // "Add a rule"
    static QString addRule(const FFLocalizations& l = FFLocalizations::of());
    // "Edit rules"
    static QString editRules(const FFLocalizations& l = FFLocalizations::of());
    // "Start import"
    static QString startImport(const FFLocalizations& l = FFLocalizations::of());
    // "You already have that category."
    static QString duplicate(const FFLocalizations& l = FFLocalizations::of());
    // "Could not add that category. Please try again."
    static QString addFailed(const FFLocalizations& l = FFLocalizations::of());
};
