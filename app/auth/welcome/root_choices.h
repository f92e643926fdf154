#pragma once

#include <QString>
#include <functional>

#include "kivo/theme/kivo_theme.h"

// The app-wide choices the welcome page makes: the language and the appearance. The
// root application owns both and hands in how to change them when it starts; before
// that (and after it goes) a choice changes nothing.
struct RootChoices {
    std::function<void(const QString& languageCode)> setLanguage;
    std::function<void(KivoTheme::ThemeMode mode)> setThemeMode;

    static const RootChoices& instance();
    static void install(RootChoices choices);
};
