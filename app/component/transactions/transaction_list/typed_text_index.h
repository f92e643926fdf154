#pragma once

#include <QList>
#include <QString>

#include "component/transactions/transaction_list/transaction_list_rows.h"

// The search page's filter over one answer: each row's searched texts (item, category,
// subcategory and, where the backend searches it, the member's name), lower-cased and
// laid end to end in one buffer. A keystroke then scans contiguous memory instead of
// visiting four strings of every row, which left the page waiting on the memory.
class TypedTextIndex {
public:
    TypedTextIndex() = default;
    TypedTextIndex(TransactionListRows rows, bool includeUserName);

    bool includesUserName() const { return includeUserName_; }
    // The rows whose texts contain the text exactly as typed (blanks count), in any letter
    // case, in their order and pointing into the rows' own list. An empty text keeps all.
    TransactionListRows matching(const QString& text) const;
    // The tab's in-page filter: the text trimmed of its blanks first, so blanks alone keep all.
    TransactionListRows matchingTrimmed(const QString& text) const { return matching(text.trimmed()); }

private:
    // The row whose texts hold the place `at`, which lies in row `from` or after it.
    qsizetype rowAt(qsizetype at, qsizetype from) const;

    TransactionListRows rows_;
    bool includeUserName_ = false;
    QString texts_;
    QList<qsizetype> rowStarts_;  // where each row's texts begin in texts_
};
