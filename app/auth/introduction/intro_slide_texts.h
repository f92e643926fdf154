#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The sample texts of the intro slides, in the ten languages. Texts with an amount
// take it as %1, where that language's sentence puts it.
namespace IntroSlideTexts {
QString chatMessage(const FFLocalizations& l);  // "dinner %1 last night"
QString chatReply(const FFLocalizations& l);
QString recordedExpense(const FFLocalizations& l);
QString foodAndDrinks(const FFLocalizations& l);
QString dinnerNote(const FFLocalizations& l);
QString analysingImage(const FFLocalizations& l);
QString homeSupply(const FFLocalizations& l);
QString tissuesNote(const FFLocalizations& l);
QString grocery(const FFLocalizations& l);
QString milk(const FFLocalizations& l);
QString shopName(const FFLocalizations& l);
QString receiptTissues(const FFLocalizations& l);
QString receiptTotal(const FFLocalizations& l);
QString monthQuestion(const FFLocalizations& l);
QString monthSpent(const FFLocalizations& l);  // "You’ve spent %1 this month. ..."
QString rentHome(const FFLocalizations& l);
QString diningOut(const FFLocalizations& l);
QString groceries(const FFLocalizations& l);
QString utilities(const FFLocalizations& l);
QString diningShare(const FFLocalizations& l);
QString steadyElsewhere(const FFLocalizations& l);
}  // namespace IntroSlideTexts
