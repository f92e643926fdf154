#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the onboarding questions written in code: the cut-back step's five fixed
// answers, whose label in the shown language is also the value stored for them, and the
// notice of a failed profile write.
class OnboardingStrings {
public:
    static QString coffee(const FFLocalizations& l = FFLocalizations::of());
    static QString diningOut(const FFLocalizations& l = FFLocalizations::of());
    static QString subscriptions(const FFLocalizations& l = FFLocalizations::of());
    static QString onlineShopping(const FFLocalizations& l = FFLocalizations::of());
    static QString foodDelivery(const FFLocalizations& l = FFLocalizations::of());
    // Shown when the questionnaire's answers could not be written to the profile.
    static QString answersNotSaved(const FFLocalizations& l = FFLocalizations::of());
};
