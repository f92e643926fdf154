#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the update dialog written in code.
class AppUpdateStrings {
public:
    // Stands for the new version's number when the release lookup gave none.
    static QString unknownVersion(const FFLocalizations& l = FFLocalizations::of());
    // "Update now" could not open the release page.
    static QString releasePageUnavailable(const FFLocalizations& l = FFLocalizations::of());
};
