#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the currency service, the currency sheet, the conversion line and the rate
// sheet written in code, each in the ten languages.
class CurrencyStrings {
public:
    // "Totals are shown in EUR at today's exchange rate. Change it in Account settings."
    static QString mixedWalletMessage(const QString& code, const FFLocalizations& l = FFLocalizations::of());

    // The currency selection sheet.
    static QString selectCurrency(const FFLocalizations& l = FFLocalizations::of());
    static QString searchHint(const FFLocalizations& l = FFLocalizations::of());
    static QString search(const FFLocalizations& l = FFLocalizations::of());
    static QString noCurrencyMatch(const FFLocalizations& l = FFLocalizations::of());

    // The conversion line and the rate sheet.
    static QString changeRate(const FFLocalizations& l = FFLocalizations::of());
    static QString noRateAvailable(const FFLocalizations& l = FFLocalizations::of());
    static QString marketRate(const FFLocalizations& l = FFLocalizations::of());
    static QString yourRate(const FFLocalizations& l = FFLocalizations::of());
    static QString rateUsed(const FFLocalizations& l = FFLocalizations::of());
    static QString rate(const FFLocalizations& l = FFLocalizations::of());
    static QString useMarketRate(const FFLocalizations& l = FFLocalizations::of());
    static QString save(const FFLocalizations& l = FFLocalizations::of());
    // "Amount charged (EUR)"
    static QString amountCharged(const QString& code, const FFLocalizations& l = FFLocalizations::of());
    // "You spent 100 JPY. Set your own rate, ..." around the amount with its code.
    static QString rateExplanation(const QString& amountWithCode, const FFLocalizations& l = FFLocalizations::of());

    // The transactions totals strip: a total that holds amounts no rate converted.
    static QString totalsIncomplete(const FFLocalizations& l = FFLocalizations::of());
};
