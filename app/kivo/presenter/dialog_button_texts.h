#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The kit's own dialog buttons, in the ten languages: what a confirm dialog's cancel
// button and a notice's button say when the caller names no text of its own.
class DialogButtonTexts {
public:
    static QString cancel(const FFLocalizations& l = FFLocalizations::of());
    static QString ok(const FFLocalizations& l = FFLocalizations::of());
    // The save dialog's button that saves.
    static QString save(const FFLocalizations& l = FFLocalizations::of());
};
