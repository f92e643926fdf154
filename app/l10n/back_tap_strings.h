#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the page that teaches logging a transaction by tapping the back of the
// phone, in the ten languages.
class BackTapStrings {
public:
    static QString intro(const FFLocalizations& l = FFLocalizations::of());
    static QString shortcutReadyTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString shortcutReadyBody(const FFLocalizations& l = FFLocalizations::of());
    static QString openShortcuts(const FFLocalizations& l = FFLocalizations::of());
    static QString addToLibraryTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString addToLibraryBody(const FFLocalizations& l = FFLocalizations::of());
    static QString turnOnTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString turnOnBody(const FFLocalizations& l = FFLocalizations::of());
    static QString tryItTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString tryItBody(const FFLocalizations& l = FFLocalizations::of());
    static QString note(const FFLocalizations& l = FFLocalizations::of());
    // Nothing on this device opens the shortcuts app.
    static QString shortcutsUnavailable(const FFLocalizations& l = FFLocalizations::of());
};
