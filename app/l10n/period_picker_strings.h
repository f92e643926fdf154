#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The titles of the period pickers, each in the ten languages.
class PeriodPickerStrings {
public:
    static QString selectDay(const FFLocalizations& l = FFLocalizations::of());    // "Select day"
    static QString selectMonth(const FFLocalizations& l = FFLocalizations::of());  // "Select month"
    static QString selectWeek(const FFLocalizations& l = FFLocalizations::of());   // "Select week"
    static QString selectYear(const FFLocalizations& l = FFLocalizations::of());   // "Select year"
};
