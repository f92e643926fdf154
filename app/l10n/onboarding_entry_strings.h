#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the first-entry step of the first-run flow, each in the ten
// languages.
class OnboardingEntryStrings {
public:
    // The words of the example entry that come before its amount ("dinner ").
    static QString exampleWords(const FFLocalizations& l = FFLocalizations::of());
    // The speech bubble's suggestion around the example entry, with the language's
    // own quotation marks: Try entering "dinner 20".
    static QString tryPrompt(const QString& entry, const FFLocalizations& l = FFLocalizations::of());
    // Under the first entry's card: the rows are a try-out, which the next step removes.
    static QString exampleNote(const FFLocalizations& l = FFLocalizations::of());
    // The notice when the parser is not offered in the user's country.
    static QString locationBlocked(const QString& supportEmail, const FFLocalizations& l = FFLocalizations::of());
    // The notice of every other failed send.
    static QString serverIssues(const QString& supportEmail, const FFLocalizations& l = FFLocalizations::of());
};
