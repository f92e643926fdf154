#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the wallet pickers, each in the ten languages.
class WalletStrings {
public:
    static QString authenticationFailed(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString gotIt(const FFLocalizations& l = FFLocalizations::of());
};
