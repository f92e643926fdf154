#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The texts of the two transaction forms that are written in code, in every language
// of the app: the category notice, the refusals of an incomplete save and the words
// of the conversion line and rate sheet.
namespace TransactionFormTexts {

QString categoryMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
QString categoryMismatchMessage(const FFLocalizations& l = FFLocalizations::of());

QString amountAboveZero(const FFLocalizations& l = FFLocalizations::of());
QString chooseType(const FFLocalizations& l = FFLocalizations::of());
QString chooseCategory(const FFLocalizations& l = FFLocalizations::of());
QString chooseWallet(const FFLocalizations& l = FFLocalizations::of());

QString changeRate(const FFLocalizations& l = FFLocalizations::of());
QString noRateAvailable(const FFLocalizations& l = FFLocalizations::of());
QString marketRate(const FFLocalizations& l = FFLocalizations::of());
QString yourRate(const FFLocalizations& l = FFLocalizations::of());
QString rateUsed(const FFLocalizations& l = FFLocalizations::of());
QString rate(const FFLocalizations& l = FFLocalizations::of());
QString useMarketRate(const FFLocalizations& l = FFLocalizations::of());
QString save(const FFLocalizations& l = FFLocalizations::of());

}  // namespace TransactionFormTexts
