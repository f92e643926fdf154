#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The recurring transaction pages' texts written in code, each in the ten languages:
// the list's sort choices and its load error, the category notice of the forms, the
// interval message and the two chat texts stored with every definition.
class RecurringStrings {
public:
    static QString sortUpcoming(const FFLocalizations& l = FFLocalizations::of());
    static QString sortNewest(const FFLocalizations& l = FFLocalizations::of());
    static QString loadFailed(const FFLocalizations& l = FFLocalizations::of());

    static QString categoryMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString categoryMismatchMessage(const FFLocalizations& l = FFLocalizations::of());
    // A stored interval ("Day", "Week", "Month" or "Year" with its count) as the card
    // shows it, e.g. "2 weeks", "1 mes"; a unit the app does not know stays as stored.
    static QString interval(int value, const QString& unit, const FFLocalizations& l = FFLocalizations::of());
    // The interval is a whole number of at least 1.
    static QString intervalWholeNumber(const FFLocalizations& l = FFLocalizations::of());

    // Stored as the definition's message_in and message_out, in the language of the save.
    static QString messageIn(const FFLocalizations& l = FFLocalizations::of());
    static QString messageOut(const FFLocalizations& l = FFLocalizations::of());
};
