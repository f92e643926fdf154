#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The debt pages' texts that take a value, typed lookups of the catalogue (the maps
// DebtWidget, DebtRecordFormPage, DebtDetailWidget): the list's bulk delete question,
// a card's days left and its line once cleared, the add page's question before a
// repayment from a wallet of another currency, the labels stored on a repayment's
// wallet leg (in the language of the moment of saving), and the notice of a detail
// page whose debt is gone.
class DebtStrings {
public:
    static QString deleteDebtsTitle(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString deleteDebtsText(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString daysLeft(int days, const FFLocalizations& l = FFLocalizations::of());
    // `amount` as already formatted ("$1,000"): "Well done! You have cleared the debt of $1,000".
    static QString clearedLine(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString legMessageIn(const QString& title, const FFLocalizations& l = FFLocalizations::of());
    // `amount` as already formatted ("1,000").
    static QString legMessageOut(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    static QString debtGoneTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString debtGoneMessage(const FFLocalizations& l = FFLocalizations::of());
};
