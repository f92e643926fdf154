#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The onboarding widget introduction's two buttons, written in code.
class OnboardingWidgetIntroStrings {
public:
    static QString addToHomeScreen(const FFLocalizations& l = FFLocalizations::of());
    static QString maybeLater(const FFLocalizations& l = FFLocalizations::of());
};
