#pragma once

#include "kivo/internationalization/ff_localizations.h"

// Decides which locales the app's own texts serve and makes their FFLocalizations.
class FFLocalizationsDelegate {
public:
    // One of the ten codes; a locale written with an empty country ("en_") counts as its
    // language, a real country ("en_US") does not.
    static bool isSupported(const AppLocale& locale);
    static FFLocalizations load(const AppLocale& locale) { return FFLocalizations(locale); }
    static bool shouldReload(const FFLocalizationsDelegate&) { return false; }
};
