#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// What the list pages with a long-press selection share, in the ten languages: the
// word after the number of selected cards and the buttons of the bulk delete dialog.
class ListSelectionStrings {
public:
    // "selected", after the number of selected cards
    static QString selected(const FFLocalizations& l = FFLocalizations::of());
    static QString cancel(const FFLocalizations& l = FFLocalizations::of());
    // "Delete"
    static QString deleteSelected(const FFLocalizations& l = FFLocalizations::of());
};
