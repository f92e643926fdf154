#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the page that connects outside AI chat apps to the user's data, and of the
// settings card that opens it, in the ten languages.
class AiConnectStrings {
public:
    // The page's title and the settings card's label.
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    static QString intro(const FFLocalizations& l = FFLocalizations::of());
    static QString copyLinkTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString addToAppTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString addToAppBody(const FFLocalizations& l = FFLocalizations::of());
    static QString signInTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString signInBody(const FFLocalizations& l = FFLocalizations::of());
    static QString linkCopied(const FFLocalizations& l = FFLocalizations::of());
};
