#include "component/transactions/transaction_list/transaction_list_rows.h"

#include <algorithm>

TransactionListFigures TransactionListFigures::of(const TransactionListEntry& e) {
    TransactionListFigures f;
    auto set = [&f](Flag flag, bool on) {
        if (on) f.flags |= flag;
    };
    set(HasId, e.id.has_value());
    f.id = e.id.value_or(0);
    set(HasAmount, e.amountForTotals.has_value());
    f.amountForTotals = e.amountForTotals.value_or(0);
    set(UnconvertedInTotals, e.unconvertedInTotals);
    set(CategoryExpense, e.categoryType == u"Expense");
    set(CategoryIncome, e.categoryType == u"Income");
    set(TypedExpense, e.type == u"Expense");
    set(TypedIncome, e.type == u"Income");
    set(IncomingLeg, e.isIncomingLeg());
    set(OutgoingLeg, e.isOutgoingLeg());
    set(HasSourceWallet, e.sourceWalletId.has_value());
    f.sourceWalletId = e.sourceWalletId.value_or(0);
    set(HasDestinationWallet, e.destinationWalletId.has_value());
    f.destinationWalletId = e.destinationWalletId.value_or(0);
    f.day = e.day;
    return f;
}

TransactionListRows::TransactionListRows(QList<TransactionListEntry> all) : whole_(true) {
    // One build takes the same list more than once (its totals, its model, its search):
    // they share the figures read the first time. While those live, their copy of the
    // list keeps its entries, which no other holder can then change in place, so the
    // same entries at the same place are the same list.
    static thread_local std::weak_ptr<const Whole> lastRead;
    if (std::shared_ptr<const Whole> last = lastRead.lock();
        last && last->entries.constData() == all.constData() && last->entries.size() == all.size()) {
        all_ = std::move(last);
        return;
    }
    auto whole = std::make_shared<Whole>();
    whole->figures.reserve(all.size());
    for (const TransactionListEntry& e : std::as_const(all)) whole->figures.append(TransactionListFigures::of(e));
    whole->entries = std::move(all);
    all_ = whole;
    lastRead = all_;
}

QList<TransactionListEntry> TransactionListRows::toList() const {
    if (whole_) return all_->entries;
    QList<TransactionListEntry> list;
    list.reserve(size());
    for (const TransactionListEntry& e : *this) list.append(e);
    return list;
}

bool TransactionListRows::inListOrder() const {
    return whole_ || std::is_sorted(positions_.cbegin(), positions_.cend());
}

TransactionListRows TransactionListRows::picked(const QList<qsizetype>& places) const {
    TransactionListRows kept;
    kept.all_ = all_;
    kept.positions_.reserve(places.size());
    for (const qsizetype place : places) kept.positions_.append(position(place));
    return kept;
}
