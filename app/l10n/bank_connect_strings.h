#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of a wallet's bank connect sheet and its account picker, written in code.
class BankConnectStrings {
public:
    // "Sign in once and Dovra adds your transactions by itself — every new one, every day."
    static QString signInSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // "One bank per wallet. To connect another account, create a new wallet and connect it there."
    static QString oneBankSubtitle(const FFLocalizations& l = FFLocalizations::of());
    // "Importing your transactions"
    static QString importingTitle(const FFLocalizations& l = FFLocalizations::of());
    // "This runs in the background — we'll notify you when it's done. You can close this and keep using Dovra."
    static QString importingInBackground(const FFLocalizations& l = FFLocalizations::of());
    // "%1 added so far. We'll notify you when it's done — you can close this and keep using Dovra."
    static QString importedSoFar(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Could not connect your bank. Please try again."
    static QString connectFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Linking failed — this account is already connected."
    static QString alreadyConnected(const FFLocalizations& l = FFLocalizations::of());
    // "This account is already linked to another wallet. It must be unlinked there first."
    static QString linkedElsewhere(const FFLocalizations& l = FFLocalizations::of());
    // "This account is already linked to the wallet "%1". Unlink it there first."
    static QString linkedToWallet(const QString& walletName, const FFLocalizations& l = FFLocalizations::of());
    // "Your bank is still connected — nothing to update."
    static QString stillConnected(const FFLocalizations& l = FFLocalizations::of());
    // "No accounts were available to connect."
    static QString noAccounts(const FFLocalizations& l = FFLocalizations::of());
    // "Account linked successfully."
    static QString linked(const FFLocalizations& l = FFLocalizations::of());
    // "Reconnected. Your transactions will resume."
    static QString reconnected(const FFLocalizations& l = FFLocalizations::of());
    // "Could not load your bank connections. Please try again."
    static QString loadFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Which account?"
    static QString pickerTitle(const FFLocalizations& l = FFLocalizations::of());
    // "Pick one account. Its transactions will be added to %1. To connect another, use a different wallet."
    static QString pickerExplanation(const QString& walletName, const FFLocalizations& l = FFLocalizations::of());
    // "this wallet"
    static QString thisWallet(const FFLocalizations& l = FFLocalizations::of());
    // "Import past transactions?"
    static QString historyHeading(const FFLocalizations& l = FFLocalizations::of());
    // "Last 3 months"
    static QString lastThreeMonths(const FFLocalizations& l = FFLocalizations::of());
    // "Your charts and budgets will include this history."
    static QString lastThreeMonthsDetail(const FFLocalizations& l = FFLocalizations::of());
    // "Start from today"
    static QString startFromToday(const FFLocalizations& l = FFLocalizations::of());
    // "Only new transactions are added from now on."
    static QString startFromTodayDetail(const FFLocalizations& l = FFLocalizations::of());
    // "Paused — sign in again"
    static QString paused(const FFLocalizations& l = FFLocalizations::of());
    // "Connected"
    static QString connected(const FFLocalizations& l = FFLocalizations::of());
    // "Syncing now…"
    static QString syncingNow(const FFLocalizations& l = FFLocalizations::of());
    // "Updated %1"
    static QString updatedAgo(const QString& relativeTime, const FFLocalizations& l = FFLocalizations::of());
    // "Sync now"
    static QString syncNow(const FFLocalizations& l = FFLocalizations::of());
    // "You have reached today's sync limit. Try again tomorrow."
    static QString dailyLimit(const FFLocalizations& l = FFLocalizations::of());
    // "Just synced. Try again in %1s."
    static QString justSynced(int seconds, const FFLocalizations& l = FFLocalizations::of());
    // "1 new transaction added."
    static QString oneAdded(const FFLocalizations& l = FFLocalizations::of());
    // "%1 new transactions added."
    static QString manyAdded(int count, const FFLocalizations& l = FFLocalizations::of());
    // "You're up to date — nothing new at your bank."
    static QString upToDate(const FFLocalizations& l = FFLocalizations::of());
    // "Could not reach your bank. Please try again."
    static QString couldNotReachBank(const FFLocalizations& l = FFLocalizations::of());
    // "Your bank needs you to sign in again. Transactions are paused until you do."
    static QString signInAgain(const FFLocalizations& l = FFLocalizations::of());
    // "Reconnect"
    static QString reconnect(const FFLocalizations& l = FFLocalizations::of());
    // "Only new transactions are being added. You can still bring in the last 3 months."
    static QString importOffer(const FFLocalizations& l = FFLocalizations::of());
    // "Import past transactions"
    static QString importPast(const FFLocalizations& l = FFLocalizations::of());
    // "Could not start the import. Please try again."
    static QString importFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Disconnect"
    static QString disconnect(const FFLocalizations& l = FFLocalizations::of());
    // "Disconnect this bank?"
    static QString disconnectTitle(const FFLocalizations& l = FFLocalizations::of());
    // "New transactions will stop being added. Transactions already saved stay in your wallet."
    static QString disconnectMessage(const FFLocalizations& l = FFLocalizations::of());
    // "Disconnect cancelled — this bank is still connected."
    static QString disconnectCancelled(const FFLocalizations& l = FFLocalizations::of());
    // "Almost done — this bank will disappear once your bank confirms the removal."
    static QString almostDone(const FFLocalizations& l = FFLocalizations::of());
    // "Unlinked successfully."
    static QString unlinked(const FFLocalizations& l = FFLocalizations::of());
    // "Could not disconnect your bank. Please try again."
    static QString disconnectFailed(const FFLocalizations& l = FFLocalizations::of());
};
