#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the feature request pages written in code.
class FeatureRequestStrings {
public:
    // The notice after a suggestion was stored: "We have received your request and will
    // review it."
    static QString requestReceived(const FFLocalizations& l = FFLocalizations::of());
};
