#pragma once

#include <QString>

// The answer of the coverage dialog: create the category in the selected wallets that
// lack it, or keep the option as it is and count only the wallets that have it.
enum class CategoryCoverageChoice { addToAllWallets, trackCoveredOnly };

// "CategoryCoverageChoice.addToAllWallets"
QString categoryCoverageChoiceText(CategoryCoverageChoice choice);
