#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the milestones page written in code: the two badges counted from the
// stored awards.
class MilestonesStrings {
public:
    // "Steady Saver"
    static QString steadySaver(const FFLocalizations& l = FFLocalizations::of());
    // "Smart Spender"
    static QString smartSpender(const FFLocalizations& l = FFLocalizations::of());
};
