#pragma once

#include <QList>
#include <memory>

#include "component/transactions/transaction_list/transaction_list_entry.h"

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

    qsizetype size() const { return positions_.size(); }
    bool isEmpty() const { return positions_.isEmpty(); }
    const TransactionListEntry& operator[](qsizetype i) const { return (*all_)[positions_[i]]; }
    const TransactionListEntry& at(qsizetype i) const { return (*this)[i]; }
    const TransactionListEntry& first() const { return (*this)[0]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // The rows that pass, in order, over the same shared list.
    template <typename Passes>
    TransactionListRows filtered(Passes passes) const {
        TransactionListRows kept;
        kept.all_ = all_;
        for (const qsizetype position : positions_) {
            if (passes((*all_)[position])) kept.positions_.append(position);
        }
        return kept;
    }

    // A list of its own, for a reader that keeps the entries.
    QList<TransactionListEntry> toList() const;

private:
    std::shared_ptr<const QList<TransactionListEntry>> all_;
    QList<qsizetype> positions_;
};
