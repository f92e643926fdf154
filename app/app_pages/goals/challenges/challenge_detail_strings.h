#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The challenge detail page's texts, typed lookups of the catalogue
// (ChallengeDetailWidget): the wallet line of a record, the notice of an ended
// challenge, and what the page says when its challenge cannot be read or shown.
class ChallengeDetailStrings {
public:
    // "Transferred from Main" (the name's place follows the language).
    static QString transferredFrom(const QString& walletName, const FFLocalizations& l = FFLocalizations::of());
    // "Challenge ended"
    static QString endedTitle(const FFLocalizations& l = FFLocalizations::of());
    // "You won't be able to transfer into this challenge after the challenge end."
    static QString endedMessage(const FFLocalizations& l = FFLocalizations::of());
    // "Couldn't load this challenge."
    static QString loadFailed(const FFLocalizations& l = FFLocalizations::of());
    // "This challenge can't be shown: its goal or end date is missing."
    static QString notFound(const FFLocalizations& l = FFLocalizations::of());
};
