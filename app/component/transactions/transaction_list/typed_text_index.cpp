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
        const qsizetype row = (std::upper_bound(rowStarts_.cbegin(), rowStarts_.cend(), at) - rowStarts_.cbegin()) - 1;
        kept.append(row);
        // The row is kept once; the search goes on from the next row's texts.
        if (row + 1 >= rowStarts_.size()) break;
        from = rowStarts_[row + 1];
    }
    return rows_.picked(kept);
}
