#pragma once

#include <QList>

#include "component/transactions/transaction_list/transaction_list_rows.h"

// How one transaction list becomes the next while the rows both hold (the same id)
// keep their places: the steps in list order, so that a view keeps the items of the
// rows that stay and makes items only for the new ones.
struct TransactionListChanges {
    struct Step {
        enum Kind { Keep, Remove, Insert } kind;
        int count;  // rows of the old list kept or removed, or of the new list inserted
    };
    QList<Step> steps;
    int rangeCount = 0;  // Remove and Insert steps

    // Rows are matched by id; rows without one are never kept. Of two lists picked in
    // order out of one shared list, a row both hold is the same entry at the same place.
    static TransactionListChanges between(const TransactionListRows& before, const TransactionListRows& after);

    // The same change with its first `exactRanges` removals and insertions as they are and
    // everything after them as at most one removal and one insertion: the rows kept up to
    // there and after the last change stay; those between leave and come again.
    TransactionListChanges foldedAfter(int exactRanges) const;
};
