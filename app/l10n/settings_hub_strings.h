#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The settings tab's messages when a link of its cards cannot be opened, in the ten
// languages.
class SettingsHubStrings {
public:
    // No mail program opened: the address to write to by other means.
    static QString mailUnavailable(const QString& address, const FFLocalizations& l = FFLocalizations::of());
    // No browser opened the web page: its address.
    static QString pageUnavailable(const QString& address, const FFLocalizations& l = FFLocalizations::of());
};
