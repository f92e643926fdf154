#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the stand-in page that a route shows until its feature is built.
class StandInStrings {
public:
    static QString comingSoon(const FFLocalizations& l = FFLocalizations::of());
};
