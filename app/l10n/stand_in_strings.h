#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the stand-in page that a route shows until its feature is built.
class StandInStrings {
public:
    static QString comingSoon(const FFLocalizations& l = FFLocalizations::of());
    // The title of the chat entry page, which has no title text of its own yet.
    static QString addWithChat(const FFLocalizations& l = FFLocalizations::of());
};
