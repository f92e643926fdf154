#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The transactions pages' texts written in code, each in the ten languages: the list
// page, the two transaction forms (the category notice, the refusals of an incomplete
// save, the conversion line and rate sheet), the bulk delete confirmation, the
// amount field's refusal and the notice of a tapped entry whose goal is gone.
class TransactionStrings {
public:
    // "3 selected"
    static QString selectedCount(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Viewing 2 wallets"
    static QString viewingWallets(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString noSearchMatch(const FFLocalizations& l = FFLocalizations::of());
    static QString aiInputDownTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString manualEntry(const FFLocalizations& l = FFLocalizations::of());
    static QString dismiss(const FFLocalizations& l = FFLocalizations::of());

    static QString categoryMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString categoryMismatchMessage(const FFLocalizations& l = FFLocalizations::of());

    static QString amountAboveZero(const FFLocalizations& l = FFLocalizations::of());
    static QString chooseType(const FFLocalizations& l = FFLocalizations::of());
    static QString chooseCategory(const FFLocalizations& l = FFLocalizations::of());
    static QString chooseWallet(const FFLocalizations& l = FFLocalizations::of());


    static QString deleteTransactionsTitle(const FFLocalizations& l = FFLocalizations::of());
    // "This will permanently delete 2 transactions. This action cannot be undone."
    static QString deleteTransactionsDescription(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString deleteTransactionsConfirm(const FFLocalizations& l = FFLocalizations::of());

    // "Enter an amount."
    static QString enterAmount(const FFLocalizations& l = FFLocalizations::of());

    // A tapped entry's goal, debt or challenge has been deleted.
    static QString rowRecordGone(const FFLocalizations& l = FFLocalizations::of());
};
