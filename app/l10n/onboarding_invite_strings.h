#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The onboarding invite-link box's texts written in code, in the ten languages.
class OnboardingInviteStrings {
public:
    // Before the short reason why the invitation could not be made (failed_write.h).
    static QString linkFailedLead(const FFLocalizations& l = FFLocalizations::of());
};
