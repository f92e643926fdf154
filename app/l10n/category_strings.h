#pragma once

#include <QString>
#include <QStringList>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the category pages, sheets and cards written in code.
class CategoryStrings {
public:
    // "Copy from wallet"
    static QString copyFromWallet(const FFLocalizations& l = FFLocalizations::of());
    // "You are not allowed to edit this wallet's categories as you are not the owner of the wallet."
    static QString notOwnerNotice(const FFLocalizations& l = FFLocalizations::of());
    // "OK" under the not-owner notice
    static QString noticeButton(const FFLocalizations& l = FFLocalizations::of());
    // "Edit subcategory"
    static QString editSubcategory(const FFLocalizations& l = FFLocalizations::of());
    // "Delete subcategory"
    static QString deleteSubcategory(const FFLocalizations& l = FFLocalizations::of());
    // "Choose an icon"
    static QString chooseIcon(const FFLocalizations& l = FFLocalizations::of());
    // "Title" shown for a category without one
    static QString untitledCategory();
    // "This category could not be opened." for a detail page opened without its category
    static QString categoryMissing(const FFLocalizations& l = FFLocalizations::of());
    // "This could not be saved. Please try again." after a failed write
    static QString writeFailed(const FFLocalizations& l = FFLocalizations::of());
    // "The badge shows how many of your 3 wallets have that category."
    static QString coverageHint(int walletCount, const FFLocalizations& l = FFLocalizations::of());
    // "Select a wallet first."
    static QString selectWalletFirst(const FFLocalizations& l = FFLocalizations::of());
    // "\"Food\" already exists in every selected wallet."
    static QString alreadyInEveryWallet(const QString& title, const FFLocalizations& l = FFLocalizations::of());
    // "New category \"Food\" added to 1 wallet" / "... added to 3 wallets"
    static QString newCategoryAdded(const QString& title, int walletCount, const FFLocalizations& l = FFLocalizations::of());
    // "Not added to Trip, Home: only a wallet's owner can add its categories."
    static QString notAddedToOthersWallets(const QStringList& walletNames, const FFLocalizations& l = FFLocalizations::of());
    // "This list could not be loaded." for a failed read
    static QString loadFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Retry"
    static QString retry(const FFLocalizations& l = FFLocalizations::of());
};
