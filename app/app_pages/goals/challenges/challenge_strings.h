#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The challenge pages' texts that take a value, typed lookups of the catalogue (maps
// ChallengeWidget, ChallengeFormPage): the days on a card and on the forms, the bulk
// delete of the list with its lines for challenges left or kept, the name of a member
// without one and the end date's check.
class ChallengeStrings {
public:
    // "5 days left to end date"
    static QString daysLeftToEnd(int days, const FFLocalizations& l = FFLocalizations::of());
    // "42 days to Mar 5, 2026"
    static QString daysTo(int days, const QString& dateText, const FFLocalizations& l = FFLocalizations::of());
    // "Delete challenges?" (the plural from two on, where the language has one)
    static QString deleteTitle(int count, const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 3 challenges. This action cannot be undone."
    static QString deleteText(int count, const FFLocalizations& l = FFLocalizations::of());
    // "You will leave 1 challenge that someone else created."
    static QString leaveLine(int count, const FFLocalizations& l = FFLocalizations::of());
    // "1 challenge that others have joined stays: a shared challenge cannot be deleted."
    static QString keptLine(int count, const FFLocalizations& l = FFLocalizations::of());
    // The name shown for a member without one.
    static QString unnamedMember(const FFLocalizations& l = FFLocalizations::of());
    // "Pick an end date."
    static QString pickEndDate(const FFLocalizations& l = FFLocalizations::of());
};
