#pragma once

#include <QDate>
#include <QList>
#include <memory>

#include "component/transactions/transaction_list/transaction_list_entry.h"

// What the passes over a whole list read of an entry (the totals, the day groups, the
// changes between two lists, the selection), packed and laid out in the list's order.
// Such a pass over a long list reads these few bytes of each entry in a row, not lines
// of entries a kilobyte apart, which a list larger than the caches waits on.
struct TransactionListFigures {
    enum Flag : quint16 {
        HasId = 1 << 0,
        HasAmount = 1 << 1,            // amountForTotals
        UnconvertedInTotals = 1 << 2,
        CategoryExpense = 1 << 3,      // categoryType "Expense"
        CategoryIncome = 1 << 4,       // categoryType "Income"
        TypedExpense = 1 << 5,         // type "Expense"
        TypedIncome = 1 << 6,          // type "Income"
        IncomingLeg = 1 << 7,
        OutgoingLeg = 1 << 8,
        HasSourceWallet = 1 << 9,
        HasDestinationWallet = 1 << 10,
    };

    qint64 id = 0;
    double amountForTotals = 0;
    qint64 sourceWalletId = 0;
    qint64 destinationWalletId = 0;
    QDate day;
    quint16 flags = 0;

    static TransactionListFigures of(const TransactionListEntry& e);
    bool has(Flag flag) const { return flags & flag; }
};

// The entries a list shows, picked out of a list that stays whole: that list is
// shared and each shown entry is its position in it, so narrowing a list (a filter, a
// keystroke) copies no entry, and the entries it drops are not destroyed.
class TransactionListRows {
public:
    class const_iterator {
    public:
        using value_type = TransactionListEntry;
        using difference_type = qsizetype;
        using reference = const TransactionListEntry&;
        using pointer = const TransactionListEntry*;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const TransactionListRows* rows, qsizetype at) : rows_(rows), at_(at) {}
        reference operator*() const { return (*rows_)[at_]; }
        pointer operator->() const { return &(*rows_)[at_]; }
        const_iterator& operator++() { ++at_; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++at_; return was; }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const TransactionListRows* rows_ = nullptr;
        qsizetype at_ = 0;
    };

    TransactionListRows() = default;
    // Every entry of the list, in its order (the list is shared, not copied).
    TransactionListRows(QList<TransactionListEntry> all);  // NOLINT: a whole list is its own rows

    qsizetype size() const { return whole_ ? all_->entries.size() : positions_.size(); }
    bool isEmpty() const { return size() == 0; }
    const TransactionListEntry& operator[](qsizetype i) const { return all_->entries[position(i)]; }
    const TransactionListEntry& at(qsizetype i) const { return (*this)[i]; }
    const TransactionListEntry& first() const { return (*this)[0]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // The packed figures of the entry at `i`.
    const TransactionListFigures& figuresAt(qsizetype i) const { return all_->figures[position(i)]; }

    // The rows that pass, in order, over the same shared list.
    template <typename Passes>
    TransactionListRows filtered(Passes passes) const {
        TransactionListRows kept;
        kept.all_ = all_;
        for (qsizetype i = 0; i < size(); ++i) {
            if (passes((*this)[i])) kept.positions_.append(position(i));
        }
        return kept;
    }

    // The rows at the given places of this list (in the order given), over the same
    // shared list.
    TransactionListRows picked(const QList<qsizetype>& places) const;

    // Whether both pick their entries out of one shared list.
    bool sharesListWith(const TransactionListRows& other) const { return all_ && all_ == other.all_; }
    // The place in the shared list of the entry at `i`.
    qsizetype placeInList(qsizetype i) const { return position(i); }
    // Whether the entries keep the shared list's order.
    bool inListOrder() const;

    // A list of its own, for a reader that keeps the entries.
    QList<TransactionListEntry> toList() const;

private:
    struct Whole {
        QList<TransactionListEntry> entries;
        QList<TransactionListFigures> figures;  // of each entry, in the same order
    };

    qsizetype position(qsizetype i) const { return whole_ ? i : positions_[i]; }

    std::shared_ptr<const Whole> all_;
    QList<qsizetype> positions_;  // unused while the rows are the whole list
    bool whole_ = false;
};
