#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The photo-source sheet's texts, each in the ten languages.
class MediaStrings {
public:
    static QString chooseSource(const FFLocalizations& l = FFLocalizations::of());
    static QString photoGallery(const FFLocalizations& l = FFLocalizations::of());
    static QString camera(const FFLocalizations& l = FFLocalizations::of());
    // The camera was chosen on a device that has none.
    static QString noCamera(const FFLocalizations& l = FFLocalizations::of());
};
