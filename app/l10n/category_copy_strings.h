#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the sheets that copy categories from another wallet, written in code.
class CategoryCopyStrings {
public:
    // "Copy categories"
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    // "Choose the wallet to copy from."
    static QString chooseSource(const FFLocalizations& l = FFLocalizations::of());
    // "Pick what to add to Trip."
    static QString pickWhatToAdd(const QString& walletName, const FFLocalizations& l = FFLocalizations::of());
    // "Select all"
    static QString selectAll(const FFLocalizations& l = FFLocalizations::of());
    // "Clear" (the selection)
    static QString clear(const FFLocalizations& l = FFLocalizations::of());
    // "Added" beside a line the target already has whole
    static QString added(const FFLocalizations& l = FFLocalizations::of());
    // "You don't have another wallet to copy from yet."
    static QString noOtherWallet(const FFLocalizations& l = FFLocalizations::of());
    // "Couldn't load your wallets. Please try again."
    static QString loadFailed(const FFLocalizations& l = FFLocalizations::of());
    // "Only the wallet owner can add categories to this wallet."
    static QString notOwner(const FFLocalizations& l = FFLocalizations::of());
    // "That wallet has no categories to copy."
    static QString planEmpty(const FFLocalizations& l = FFLocalizations::of());
    // "This wallet already has every category and subcategory from that one."
    static QString nothingToAdd(const FFLocalizations& l = FFLocalizations::of());
    // "Copying…"
    static QString copying(const FFLocalizations& l = FFLocalizations::of());
    // "Select categories" (the button while nothing is selected)
    static QString selectCategories(const FFLocalizations& l = FFLocalizations::of());
    // "Copy 3 categories"
    static QString copyCount(int count, const FFLocalizations& l = FFLocalizations::of());
    // "12 categories" under a wallet's name
    static QString walletCategoryCount(int count, const FFLocalizations& l = FFLocalizations::of());
    // "With 2 subcategories" under a category the target lacks
    static QString withSubcategories(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Already here · adds 2 missing subcategories"
    static QString addsMissingSubcategories(int count, const FFLocalizations& l = FFLocalizations::of());
    // "Copied 2 categories."
    static QString copied(int categories, const FFLocalizations& l = FFLocalizations::of());
    // "Copied 1 categories and 4 subcategories."
    static QString copiedWithSubcategories(int categories, int subcategories,
                                           const FFLocalizations& l = FFLocalizations::of());
    // "Couldn't copy everything. Open Copy categories again to finish — nothing will be duplicated."
    static QString copyFailed(const FFLocalizations& l = FFLocalizations::of());
    // "No wallet selected" (the copy sheet of wallet creation)
    static QString noWalletSelected(const FFLocalizations& l = FFLocalizations::of());
    // The copy sheet of wallet creation when the user has no wallet to copy from.
    static QString noWalletToCopyFrom(const FFLocalizations& l = FFLocalizations::of());
};
