#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The transactions pages' texts written in code, each in the ten languages.
class TransactionTexts {
public:
    // "3 selected"
    static QString selectedCount(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Viewing 2 wallets"
    static QString viewingWallets(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString noSearchMatch(const FFLocalizations& l = FFLocalizations::of());
    static QString aiInputDownTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString manualEntry(const FFLocalizations& l = FFLocalizations::of());
    static QString dismiss(const FFLocalizations& l = FFLocalizations::of());
};
