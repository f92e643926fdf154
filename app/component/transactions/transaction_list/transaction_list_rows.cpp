#include "component/transactions/transaction_list/transaction_list_rows.h"

#include <numeric>

TransactionListRows::TransactionListRows(QList<TransactionListEntry> all)
    : all_(std::make_shared<const QList<TransactionListEntry>>(std::move(all))), positions_(all_->size()) {
    std::iota(positions_.begin(), positions_.end(), qsizetype(0));
}

QList<TransactionListEntry> TransactionListRows::toList() const {
    QList<TransactionListEntry> list;
    list.reserve(size());
    for (const TransactionListEntry& e : *this) list.append(e);
    return list;
}
