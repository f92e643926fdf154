#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code of the create and edit budget pages and the delete dialog.
class BudgetFormStrings {
public:
    // "Enter an amount greater than zero."
    static QString amountGreaterThanZero(const FFLocalizations& l = FFLocalizations::of());
    // "Only USD wallets can share a budget."
    static QString onlySameCurrency(const QString& currencyCode, const FFLocalizations& l = FFLocalizations::of());
    // "Please select at least one wallet."
    static QString selectWallet(const FFLocalizations& l = FFLocalizations::of());
    // "Please select at least one category."
    static QString selectCategory(const FFLocalizations& l = FFLocalizations::of());
    // "Please select a recurrence period for your budget."
    static QString selectRecurrence(const FFLocalizations& l = FFLocalizations::of());
    // "That category isn't an Expense category" (or Income)
    static QString wrongTypeTitle(bool expense, const FFLocalizations& l = FFLocalizations::of());
    // "Remove it and pick a category that matches this budget."
    static QString wrongTypeMessage(const FFLocalizations& l = FFLocalizations::of());
    // "Are you sure you want to remove Food?"
    static QString deleteQuestion(const QString& budgetTitle, const FFLocalizations& l = FFLocalizations::of());
};
