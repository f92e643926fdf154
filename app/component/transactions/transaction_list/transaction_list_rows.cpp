#include "component/transactions/transaction_list/transaction_list_rows.h"

TransactionListRows::TransactionListRows(QList<TransactionListEntry> all)
    : all_(std::make_shared<const QList<TransactionListEntry>>(std::move(all))), whole_(true) {}

QList<TransactionListEntry> TransactionListRows::toList() const {
    if (whole_) return *all_;
    QList<TransactionListEntry> list;
    list.reserve(size());
    for (const TransactionListEntry& e : *this) list.append(e);
    return list;
}

TransactionListRows TransactionListRows::picked(const QList<qsizetype>& places) const {
    TransactionListRows kept;
    kept.all_ = all_;
    kept.positions_.reserve(places.size());
    for (const qsizetype place : places) kept.positions_.append(position(place));
    return kept;
}
