#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The introduction slides' texts written in code, in the ten languages.
namespace IntroductionStrings {

// The sample texts of the intro slides. Texts with an amount take it as %1, where that
// language's sentence puts it.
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

// Titles and subtitles of the three-slide introduction, in the ten languages: index 0
// and 2 have their own, every other index gives the middle slide's.
QString template2Title(int index, const FFLocalizations& l);
QString template2Subtitle(int index, const FFLocalizations& l);

}  // namespace IntroductionStrings

// The sample amounts of the intro slides in one currency, already written as money,
// so each language sees a currency of its own (dong, yen, won, ...). In every set the
// month total is the sum of the four spending lines and the receipt total the sum of
// its two items.
struct IntroMoney {
    QString chatAmount;      // the bare number typed in the chat
    QString recordedAmount;  // the chat amount as money
    QString rent;
    QString utilities;
    QString diningOut;
    QString groceries;
    QString monthTotal;
    QString receiptTotal;
    QString tissues;
    QString milk;

    // The set of a language code ("vi", "ja", "zh_Hans", ...); any other, English
    // included, gets dollars.
    static const IntroMoney& of(const QString& languageCode);
};
