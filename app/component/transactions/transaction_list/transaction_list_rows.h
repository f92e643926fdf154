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

    qsizetype size() const { return whole_ ? all_->size() : positions_.size(); }
    bool isEmpty() const { return size() == 0; }
    const TransactionListEntry& operator[](qsizetype i) const { return (*all_)[position(i)]; }
    const TransactionListEntry& at(qsizetype i) const { return (*this)[i]; }
    const TransactionListEntry& first() const { return (*this)[0]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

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

    // A list of its own, for a reader that keeps the entries.
    QList<TransactionListEntry> toList() const;

private:
    qsizetype position(qsizetype i) const { return whole_ ? i : positions_[i]; }

    std::shared_ptr<const QList<TransactionListEntry>> all_;
    QList<qsizetype> positions_;  // unused while the rows are the whole list
    bool whole_ = false;
};
