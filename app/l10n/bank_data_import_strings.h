#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the older bank-data import on the transactions tab written in code, each in
// the ten languages.
class BankDataImportStrings {
public:
    // The block's stand-in when the link has no account name.
    static QString accountNameFallback(const FFLocalizations& l = FFLocalizations::of());
    static QString noNewTransactions(const FFLocalizations& l = FFLocalizations::of());
    // "You have imported your last 3 transactions."
    static QString importedLast(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Server error. Please contact us at <address>."
    static QString serverError(const QString& supportEmail, const FFLocalizations& l = FFLocalizations::of());
    // The bank-data service refused or did not answer.
    static QString bankUnavailable(const FFLocalizations& l = FFLocalizations::of());
    // A write or read of the app's own data failed on the way.
    static QString importStopped(const FFLocalizations& l = FFLocalizations::of());
};
