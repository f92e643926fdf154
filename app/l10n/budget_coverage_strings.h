#pragma once

#include <QString>
#include <QStringList>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the dialog that asks whether a budget's category should be added to the
// selected wallets that lack it.
class BudgetCoverageStrings {
public:
    // "\"Food\" isn't in every wallet"
    static QString title(const QString& categoryTitle, const FFLocalizations& l = FFLocalizations::of());
    // "It exists in A, but not in B. Keep it as-is and spending in B won't count toward this budget."
    static QString message(const QStringList& covered, const QStringList& missing,
                           const FFLocalizations& l = FFLocalizations::of());
    // "Add it to the other wallets"
    static QString addToOtherWallets(const FFLocalizations& l = FFLocalizations::of());
    // "Track only these 2 wallets"
    static QString trackOnly(int walletCount, const FFLocalizations& l = FFLocalizations::of());
};
