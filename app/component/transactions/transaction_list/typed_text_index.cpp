#include "component/transactions/transaction_list/typed_text_index.h"

#include <algorithm>

namespace {

// Ends each text, so that no match runs from one text into the next: a typed text
// cannot hold it.
constexpr QChar kTextEnd = QChar(u'\0');

}  // namespace

TypedTextIndex::TypedTextIndex(TransactionListRows rows, bool includeUserName)
    : rows_(std::move(rows)), includeUserName_(includeUserName) {
    rowStarts_.reserve(rows_.size());
    for (const TransactionListEntry& e : rows_) {
        rowStarts_.append(texts_.size());
        texts_ += e.itemLower + kTextEnd + e.categoryTitleLower + kTextEnd + e.subcategoryTitleLower + kTextEnd;
        if (includeUserName_) texts_ += e.userNameLower + kTextEnd;
    }
}

qsizetype TypedTextIndex::rowAt(qsizetype at, qsizetype from) const {
    // Matches come in order, mostly a few rows apart: the row is looked for in steps
    // that double from the last one, so a keystroke's lookups add up to about one pass
    // over the rows, not a search over all of them for each match.
    qsizetype step = 1;
    qsizetype below = from;
    while (below + step < rowStarts_.size() && rowStarts_[below + step] <= at) {
        below += step;
        step *= 2;
    }
    const auto end = rowStarts_.cbegin() + std::min(below + step, rowStarts_.size());
    return (std::upper_bound(rowStarts_.cbegin() + below, end, at) - rowStarts_.cbegin()) - 1;
}

TransactionListRows TypedTextIndex::matching(const QString& text) const {
    if (text.isEmpty()) return rows_;
    const QString query = text.toLower();
    if (query.contains(kTextEnd)) return rows_.picked({});
    QList<qsizetype> kept;
    const QStringView all(texts_);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = all.indexOf(query, from);
        if (at < 0) break;
        const qsizetype row = rowAt(at, kept.isEmpty() ? 0 : kept.last() + 1);
        kept.append(row);
        // The row is kept once; the search goes on from the next row's texts.
        if (row + 1 >= rowStarts_.size()) break;
        from = rowStarts_[row + 1];
    }
    return rows_.picked(kept);
}
