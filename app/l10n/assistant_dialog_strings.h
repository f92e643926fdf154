#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the assistant's personality and reply-language dialogs written in code,
// each in the ten languages.
class AssistantDialogStrings {
public:
    // "Continue on your streak to unlock more Dovra personality." (a locked card's tap)
    static QString streakToUnlock(const FFLocalizations& l = FFLocalizations::of());
    // "mood" and "response tone": what the custom description shows for a missing text.
    static QString moodPlaceholder(const FFLocalizations& l = FFLocalizations::of());
    static QString responseTonePlaceholder(const FFLocalizations& l = FFLocalizations::of());
    // A profile write failed; the dialog stays open with the choice.
    static QString saveFailed(const FFLocalizations& l = FFLocalizations::of());
    // The texts of the chosen personality did not load, so there is nothing to save.
    static QString personalityUnavailable(const FFLocalizations& l = FFLocalizations::of());
    // "Close" (the control of a start-up dialog while the device is offline)
    static QString close(const FFLocalizations& l = FFLocalizations::of());
};
