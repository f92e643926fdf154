#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the wallet order and archived wallets sheets, the wallet
// settings and details pages, each in the ten languages.
class WalletSettingsStrings {
public:
    // The new wallet order could not be saved.
    static QString orderSaveFailed(const FFLocalizations& l = FFLocalizations::of());
    // The label of the archived wallets tile.
    static QString archived(const FFLocalizations& l = FFLocalizations::of());
    // The title of the archived wallets sheet.
    static QString archivedWalletsTitle(const FFLocalizations& l = FFLocalizations::of());
    // Its subtitle.
    static QString archivedWalletsSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // The button that brings an archived wallet back.
    static QString unarchive(const FFLocalizations& l = FFLocalizations::of());
    // The menu entry that archives the wallet.
    static QString archive(const FFLocalizations& l = FFLocalizations::of());
    // The settings row that opens the wallet details.
    static QString walletDetails(const FFLocalizations& l = FFLocalizations::of());
    // Its subtitle.
    static QString walletDetailsSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // The title above the ways transactions arrive by themselves.
    static QString addAutomatically(const FFLocalizations& l = FFLocalizations::of());
    // The settings row of forwarded e-mail receipts.
    static QString emailReceipts(const FFLocalizations& l = FFLocalizations::of());
    // Its subtitle.
    static QString emailReceiptsSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // The settings row of the bank connection.
    static QString connectBank(const FFLocalizations& l = FFLocalizations::of());
    // Its subtitle.
    static QString connectBankSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // Archiving the last active wallet is refused.
    static QString needOneActiveWallet(const FFLocalizations& l = FFLocalizations::of());
    // The bank row was tapped without a wallet.
    static QString noWalletSelected(const FFLocalizations& l = FFLocalizations::of());
    // A change of the wallet or of the user's own membership could not be saved.
    static QString saveFailed(const FFLocalizations& l = FFLocalizations::of());
    // Why the device asks for authentication before the wallet lock goes off.
    static QString unlockReason(const FFLocalizations& l = FFLocalizations::of());
    // The credit card's amount owed when the wallet was started.
    static QString initialAmountOwed(const FFLocalizations& l = FFLocalizations::of());
    // The question before a wallet's currency changes.
    static QString currencyChangeTitle(const FFLocalizations& l = FFLocalizations::of());
    // What a currency change does, around the old and the new code.
    static QString currencyChangeMessage(const QString& from, const QString& to, const FFLocalizations& l = FFLocalizations::of());
    // The button that changes the currency.
    static QString currencyChangeConfirm(const FFLocalizations& l = FFLocalizations::of());
};
