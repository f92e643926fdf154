#pragma once

#include <QList>

#include "backend/schema/structs/subcategory_data_struct.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"

// The page's transactions by subcategory, one entry per group in the order the groups
// first appear (rows come newest first). Subcategories group by their category's title
// and their own, both trimmed, so the same names in several wallets make one group
// (its idList holds every id); a subcategory without a title groups by its id. Rows
// without a subcategory belong to none. Sums add the amounts as the totals do
// (converted while wallets are combined), of both kinds, without sign.
QList<SubcategoryDataStruct> subcategoryList(const QList<TransactionListEntry>& entries);
