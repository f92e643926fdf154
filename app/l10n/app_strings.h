/*
 * Declares static lookups that each return one finished text for a screen. A call takes a
 * localizations object, picks the wording for its language and hands back a QString by value, so
 * the class keeps no state and no instance is needed. Because the result is a plain string, it
 * does not follow a later change of language: a screen that stays open has to call again to show
 * the new wording.
 */
#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for screens, each in the ten languages; every member gives the
// text in the language of the given localizations (the app's current one by default).
class AppStrings {
public:
    // The default argument is evaluated anew at each call that leaves it out, so
    // AppStrings::accountName() uses whatever FFLocalizations::of() gives at that moment. Passing
    // a localizations object pins the language instead. The same holds for the other members.
    static QString accountName(const FFLocalizations& l = FFLocalizations::of());
    static QString allow(const FFLocalizations& l = FFLocalizations::of());
    static QString archived(const FFLocalizations& l = FFLocalizations::of());
    static QString budget(const FFLocalizations& l = FFLocalizations::of());
    static QString cancel(const FFLocalizations& l = FFLocalizations::of());
    static QString cashWallet(const FFLocalizations& l = FFLocalizations::of());
    static QString category(const FFLocalizations& l = FFLocalizations::of());
    static QString categoryTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString challenge(const FFLocalizations& l = FFLocalizations::of());
    // The longer name is needed because continue is a C++ keyword and cannot name a method.
    static QString continueAction(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString debt(const FFLocalizations& l = FFLocalizations::of());
    static QString dontAskAgain(const FFLocalizations& l = FFLocalizations::of());
    static QString enterCreditLimit(const FFLocalizations& l = FFLocalizations::of());
    static QString errorLoadingTransactions(const FFLocalizations& l = FFLocalizations::of());
    static QString invalidFileFormat(const FFLocalizations& l = FFLocalizations::of());
    static QString last30Days(const FFLocalizations& l = FFLocalizations::of());
    static QString last90Days(const FFLocalizations& l = FFLocalizations::of());
    static QString message(const FFLocalizations& l = FFLocalizations::of());
    static QString monthlyAverage(const FFLocalizations& l = FFLocalizations::of());
    static QString monthlyTrend(const FFLocalizations& l = FFLocalizations::of());
    static QString name(const FFLocalizations& l = FFLocalizations::of());
    static QString notNow(const FFLocalizations& l = FFLocalizations::of());
    static QString ok(const FFLocalizations& l = FFLocalizations::of());
    static QString others(const FFLocalizations& l = FFLocalizations::of());
    static QString period(const FFLocalizations& l = FFLocalizations::of());
    static QString dovraIsland(const FFLocalizations& l = FFLocalizations::of());
    static QString savings(const FFLocalizations& l = FFLocalizations::of());
    static QString sixMonths(const FFLocalizations& l = FFLocalizations::of());
    static QString subcategories(const FFLocalizations& l = FFLocalizations::of());
    static QString subcategory(const FFLocalizations& l = FFLocalizations::of());
    static QString thisMonth(const FFLocalizations& l = FFLocalizations::of());
    static QString thisPeriod(const FFLocalizations& l = FFLocalizations::of());
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    static QString trackFinancialAchievements(const FFLocalizations& l = FFLocalizations::of());
    static QString twelveMonths(const FFLocalizations& l = FFLocalizations::of());
    static QString unarchive(const FFLocalizations& l = FFLocalizations::of());
    static QString uncategorised(const FFLocalizations& l = FFLocalizations::of());
    static QString wallet(const FFLocalizations& l = FFLocalizations::of());
    static QString walletName(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchBody(const FFLocalizations& l = FFLocalizations::of());
    static QString autoLearnCategoriesPrompt(const FFLocalizations& l = FFLocalizations::of());
    // The amount goes in as text, so a number has to be formatted before the call. It stands first
    // because a parameter with a default must come after those without one;
    // recurringRateNote(amount) is therefore enough for the current language.
    static QString recurringRateNote(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    // The currency has no default and must be given, while the language may still be left out.
    static QString noExchangeRateFor(const QString& currency, const FFLocalizations& l = FFLocalizations::of());
};
