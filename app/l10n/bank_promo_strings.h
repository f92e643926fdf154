#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the home page's bank sync promotion card, written in code.
class BankPromoStrings {
public:
    // "Tired of typing every transaction?"
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    // "Connect your bank and they add themselves"
    static QString subtitle(const FFLocalizations& l = FFLocalizations::of());
};
