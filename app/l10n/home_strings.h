#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The home page's texts written in code, each in the ten languages.
class HomeStrings {
public:
    // "Viewing 3 wallets" (the multiple-wallet pill)
    static QString viewingWallets(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Skip" (the walkthrough's skip control)
    static QString walkthroughSkip(const FFLocalizations& l = FFLocalizations::of());
    // "Tap the + button to log what you spent or earned."
    static QString walkthroughCard(const FFLocalizations& l = FFLocalizations::of());
    // The promotion card of the makers' travel app: "From the makers of Dovra", "Turn
    // travels into memories", "Track routes, collect stamps and relive every trip.",
    // "Start your travel passport".
    static QString promoFrom(const FFLocalizations& l = FFLocalizations::of());
    static QString promoTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString promoBody(const FFLocalizations& l = FFLocalizations::of());
    static QString promoAction(const FFLocalizations& l = FFLocalizations::of());
    // The period chooser that is not available yet.
    // The start-up could not create the user's profile.
    static QString profileSetupFailed(const FFLocalizations& l = FFLocalizations::of());
    // The wallets could not be read (the backend out of reach) and none are kept here.
    static QString walletsLoadFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Try again"
    static QString retry(const FFLocalizations& l = FFLocalizations::of());
    // "Income trend" (the overview's trend card while incomes are chosen)
    static QString incomeTrend(const FFLocalizations& l = FFLocalizations::of());
};
