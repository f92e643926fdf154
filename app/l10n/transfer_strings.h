#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The move-money sheet's and the transfer pages' texts written in code, each in the
// ten languages: mode subtitles and headings, the received-amount block, the notices
// that refuse a save, the labels stored on goal payments and the edit page's question.
class TransferStrings {
public:
    // The mode's line under "Move fund"; mode is one of the five mode names.
    static QString modeSubtitle(const QString& mode, const FFLocalizations& l = FFLocalizations::of());
    // The heading over the mode's goal list ("Select savings", ...).
    static QString goalHeading(const QString& mode, const FFLocalizations& l = FFLocalizations::of());
    static QString selectWallet(const FFLocalizations& l = FFLocalizations::of());
    static QString lendBorrow(const FFLocalizations& l = FFLocalizations::of());
    static QString details(const FFLocalizations& l = FFLocalizations::of());
    static QString loading(const FFLocalizations& l = FFLocalizations::of());

    // "Amount received (VND)"
    static QString amountReceived(const QString& code, const FFLocalizations& l = FFLocalizations::of());
    static QString noRateEnterReceived(const FFLocalizations& l = FFLocalizations::of());

    static QString sameWalletTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString sameWalletMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString noReceivingWalletTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString noReceivingWalletMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString noSavingsTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString noSavingsMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString noChallengeTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString noChallengeMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString challengeEndedTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString challengeEndedMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString noLoanTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString noLoanMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString noDebtTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString noDebtMessage(const FFLocalizations& l = FFLocalizations::of());
    // A goal in another currency than the paying wallet, with no rate between them.
    static QString noGoalRateMessage(const QString& from, const QString& to, const FFLocalizations& l = FFLocalizations::of());

    // Stored on the wallet leg of a goal payment.
    static QString transferToSavings(const FFLocalizations& l = FFLocalizations::of());
    static QString transferToDebt(const FFLocalizations& l = FFLocalizations::of());
    static QString savingsCongratulation(const FFLocalizations& l = FFLocalizations::of());
    static QString debtCongratulation(const FFLocalizations& l = FFLocalizations::of());

    static QString updateBothTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString updateBothMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString onlyUpdateCurrent(const FFLocalizations& l = FFLocalizations::of());
    static QString updateBoth(const FFLocalizations& l = FFLocalizations::of());
};
