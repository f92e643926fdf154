#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the chat's analysis answers and of the replies that steer the app (a record
// to set up in Money Tools, money to move), in the ten languages.
class ChatIntentStrings {
public:
    // The status lines of an analysis before its answer arrives.
    static QString thinking(const FFLocalizations& l = FFLocalizations::of());
    static QString analysingData(const FFLocalizations& l = FFLocalizations::of());

    // The word for a kind of record ("budget", "savings", "debt", "loan", "challenge")
    // with the indefinite article its gender takes ("a budget", "una deuda"); any other
    // kind as it stands.
    static QString resourceWithArticle(const QString& resourceType, const FFLocalizations& l = FFLocalizations::of());
    // "You can create <a word> in the Money Tools tab."
    static QString createResourceHint(const QString& word, const FFLocalizations& l = FFLocalizations::of());
    static QString createInMoneyToolsTitle(const FFLocalizations& l = FFLocalizations::of());
    // "Creating <a word> happens in the Money Tools tab. Want to head there now?"
    static QString createInMoneyToolsMessage(const QString& word, const FFLocalizations& l = FFLocalizations::of());
    static QString notNow(const FFLocalizations& l = FFLocalizations::of());
    static QString takeMeThere(const FFLocalizations& l = FFLocalizations::of());

    static QString moveFundOpened(const FFLocalizations& l = FFLocalizations::of());
};
