#pragma once

#include <QList>
#include <QString>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/currency_data_struct.h"
#include "backend/supabase/database/tables/subcategory.h"

// What one chat send works in, taken once when it starts: the wallet (its rows, its
// entries and its cards go there whatever the user switches to meanwhile), its currency,
// and its categories with their subcategories.
struct ChatSnapshot {
    qint64 walletId = 0;
    QString walletName;
    CurrencyDataStruct walletCurrency;
    // The app's currency setting, which the parse request names.
    QString currencyCode;
    QList<CategoryDataStruct> expenseCategories;
    QList<CategoryDataStruct> incomeCategories;
    QList<SubcategoryRow> subcategories;
    // The wallets an analysis looks at: the selected ones in multi-wallet mode, else this one.
    QList<qint64> analysedWalletIds;

    QList<CategoryDataStruct> categories() const { return expenseCategories + incomeCategories; }

    // The app state's current wallet and category lists at this moment, with the
    // wallet's subcategories as the sender loaded them.
    static ChatSnapshot ofAppState(QList<SubcategoryRow> subcategories);
};
