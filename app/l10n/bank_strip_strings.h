#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the transactions tab's bank strip, written in code.
class BankStripStrings {
public:
    // "Bank connected"
    static QString bankConnected(const FFLocalizations& l = FFLocalizations::of());
    // "Bank updated %1"
    static QString bankUpdated(const QString& relativeTime, const FFLocalizations& l = FFLocalizations::of());
    // "Check bank"
    static QString checkBank(const FFLocalizations& l = FFLocalizations::of());
    // "You've used today's bank checks. Back tomorrow."
    static QString usedTodaysChecks(const FFLocalizations& l = FFLocalizations::of());
    // "You're up to date."
    static QString upToDate(const FFLocalizations& l = FFLocalizations::of());
    // "1 new transaction from your bank."
    static QString oneFromBank(const FFLocalizations& l = FFLocalizations::of());
    // "%1 new transactions from your bank."
    static QString manyFromBank(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Just checked. Try again in %1s."
    static QString justChecked(int seconds, const FFLocalizations& l = FFLocalizations::of());
};
