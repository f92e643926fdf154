#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The loan list's bulk delete question, a typed lookup of the catalogue (LoanListWidget).
class LoanStrings {
public:
    // "Delete lend/borrow record?", with "records" from two on.
    static QString deleteLoansTitle(int count, const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 2 lend/borrow records and all related payment history. ..."
    static QString deleteLoansText(int count, const FFLocalizations& l = FFLocalizations::of());
};
