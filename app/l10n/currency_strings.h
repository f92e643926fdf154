#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The currency service's texts written in code, each in the ten languages.
class CurrencyStrings {
public:
    // "Totals are shown in EUR at today's exchange rate. Change it in Account settings."
    static QString mixedWalletMessage(const QString& code, const FFLocalizations& l = FFLocalizations::of());
};
