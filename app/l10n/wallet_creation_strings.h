#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of wallet creation written in code: its two steps and the sheet that copies
// another wallet's categories into the suggestions.
class WalletCreationStrings {
public:
    // "Couldn't load that wallet's categories. Please try again."
    static QString categoriesLoadFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Your wallet could not be created. Please try again."
    static QString creationFailed(const FFLocalizations& l = FFLocalizations::of());
};
