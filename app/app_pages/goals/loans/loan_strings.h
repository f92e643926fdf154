#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The loan pages' texts written in code, in the ten languages: the bulk delete's
// question.
class LoanStrings {
public:
    // "Delete lend/borrow record?", with "records" from two on.
    static QString deleteLoansTitle(int count, const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 2 lend/borrow records and all related payment history. ..."
    static QString deleteLoansText(int count, const FFLocalizations& l = FFLocalizations::of());
};
