#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The savings detail pages' notice of a goal that is gone, typed lookups of the
// catalogue (map SavingsDetailPage; its keys are the kind table's).
class SavingsRecordStrings {
public:
    static QString goalGoneTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString goalGoneMessage(const FFLocalizations& l = FFLocalizations::of());
};
