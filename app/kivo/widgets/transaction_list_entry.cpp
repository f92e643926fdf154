#include "transaction_list_entry.h"

#include "kivo/widgets/transaction_totals.h"

namespace {

QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

}  // namespace

TransactionListEntry TransactionListEntry::fromRow(const InputViewRow& row) {
    TransactionListEntry e;
    e.row = row;
    e.id = row.id();
    e.type = text(row.type());
    e.categoryType = text(row.categoryType());
    e.categoryTitle = text(row.categoryTitle());
    e.subcategoryId = row.subcategoryId();
    e.subcategoryTitle = text(row.subcategoryTitle());
    e.iconImageUrl = text(row.iconImageUrl());
    e.item = text(row.item());
    e.note = text(row.note());
    e.imageUrl = text(row.imageUrl());
    e.amount = row.amount();
    e.originalAmount = row.originalAmount();
    e.originalCurrency = text(row.originalCurrency());
    e.walletCurrencyCode = text(row.walletCurrencyCode());
    e.walletCurrencySymbol = row.walletCurrencySymbol();
    e.amountForTotals = totalsAmountOf(e.amount, e.walletCurrencyCode);
    e.date = row.date().value_or(QDateTime());
    e.day = e.date.date();
    e.walletId = row.walletId();
    e.sourceWalletId = row.sourceWalletId();
    e.destinationWalletId = row.destinationWalletId();
    e.walletName = row.walletName();
    e.walletMemberCount = row.walletMemberCount().value_or(1);
    e.userName = text(row.userName());
    e.sourceWalletName = text(row.sourceWalletName());
    e.destinationWalletName = text(row.destinationWalletName());
    e.savingsTitle = text(row.savingsTitle());
    e.savingsType = text(row.savingsType());
    e.debtTitle = text(row.debtTitle());
    e.challengeId = text(row.challengeId());
    e.loanTitle = text(row.loanTitle());
    e.loanId = row.loanId();
    e.linkingLoanId = row.linkingLoanId();
    e.linkingSavingsId = row.linkingSavingsId();
    e.linkingDebtId = row.linkingDebtId();
    e.linkingTransferId = row.linkingTransferId();
    e.itemLower = e.item.toLower();
    e.categoryTitleLower = e.categoryTitle.toLower();
    e.subcategoryTitleLower = e.subcategoryTitle.toLower();
    e.userNameLower = e.userName.toLower();
    return e;
}

QList<TransactionListEntry> TransactionListEntry::fromRows(const QList<InputViewRow>& rows) {
    QList<TransactionListEntry> entries;
    entries.reserve(rows.size());
    for (const InputViewRow& row : rows) entries.append(fromRow(row));
    return entries;
}

bool TransactionListEntry::isCategoryCard() const {
    return type == u"Expense" || type == u"Income" || type == u"Transaction";
}

bool TransactionListEntry::isMovementCard() const {
    return type == u"Transfer" || type == u"Savings" || type == u"Debt" || type == u"Challenge" || type == u"Lend" ||
           type == u"Borrow";
}

QList<TransactionListEntry> applyTransactionSearch(const QList<TransactionListEntry>& entries, const QString& text) {
    const QString query = text.trimmed().toLower();
    if (query.isEmpty()) return entries;
    QList<TransactionListEntry> kept;
    for (const TransactionListEntry& e : entries) {
        if (e.itemLower.contains(query) || e.categoryTitleLower.contains(query) ||
            e.subcategoryTitleLower.contains(query))
            kept.append(e);
    }
    return kept;
}

QList<TransactionListEntry> filterByTypedText(const QList<TransactionListEntry>& entries, const QString& text,
                                              bool includeUserName) {
    if (text.isEmpty()) return entries;
    const QString query = text.toLower();
    QList<TransactionListEntry> kept;
    for (const TransactionListEntry& e : entries) {
        if (e.itemLower.contains(query) || e.categoryTitleLower.contains(query) ||
            e.subcategoryTitleLower.contains(query) || (includeUserName && e.userNameLower.contains(query)))
            kept.append(e);
    }
    return kept;
}
