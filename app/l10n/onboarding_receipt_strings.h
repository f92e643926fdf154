#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the receipt-photo step of the older onboarding, each in the
// ten languages.
class OnboardingReceiptStrings {
public:
    // A scan with no picture to read: nothing picked and none uploaded before.
    static QString noImage(const FFLocalizations& l = FFLocalizations::of());
    // The saved entries could not be read back for the result list.
    static QString entriesNotRead(const FFLocalizations& l = FFLocalizations::of());
};
