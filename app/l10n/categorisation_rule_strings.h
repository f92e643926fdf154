#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the assistant's memory (its learned categorisation rules) written in code.
class CategorisationRuleStrings {
public:
    // "Save to Dovra Memory?" (the consent dialog's title)
    static QString consentTitle(const FFLocalizations& l = FFLocalizations::of());
    // "Dovra's Memory" (the rules sheet's title)
    static QString memoryTitle(const FFLocalizations& l = FFLocalizations::of());
    // "Auto-update memory"
    static QString autoUpdateTitle(const FFLocalizations& l = FFLocalizations::of());
    // "Dovra saves rules as you correct categories."
    static QString autoUpdateSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // "A rule can be at most 500 characters long."
    static QString ruleTooLong(int maxLength, const FFLocalizations& l = FFLocalizations::of());
};
