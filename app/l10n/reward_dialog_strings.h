#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the badge and streak celebration dialogs that the translation table lacks,
// written in code.
class RewardDialogStrings {
public:
    // The Steady Saver badge, first or again.
    static QString recurringSavingsBadge(bool again, const FFLocalizations& l = FFLocalizations::of());
    // The Smart Spender badge, first or again.
    static QString spentLessBadge(bool again, const FFLocalizations& l = FFLocalizations::of());
    // "Check out Dovra's island"
    static QString checkOutIsland(const FFLocalizations& l = FFLocalizations::of());
};
