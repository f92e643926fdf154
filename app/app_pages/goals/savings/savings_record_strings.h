#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The savings record pages' texts, typed lookups of the catalogue (maps
// LinkedGoalRecordForm, SavingsDetailPage): the add page's own question before a
// deposit from a wallet of another currency, the labels stored on a deposit's wallet
// leg (in the language of the moment of saving), and the notice of a detail page whose
// goal is gone.
class SavingsRecordStrings {
public:
    static QString currencyMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString legMessageIn(const FFLocalizations& l = FFLocalizations::of());
    static QString legMessageOut(const FFLocalizations& l = FFLocalizations::of());
    static QString goalGoneTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString goalGoneMessage(const FFLocalizations& l = FFLocalizations::of());
};
