#include "transaction_list_entry.h"

#include "services/currency/main_currency_service.h"

#include "component/transaction_list/transaction_totals.h"

#include <QHash>
#include <QSet>

namespace {

QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

// What the rows of one list share, worked out once for the list: the local date-time
// of each date text (a month has at most 31 days, and each local date-time made from a
// text asks the system's time zone again), one copy of each repeated text (kinds,
// categories, items) with its lower-cased form, and whether totals convert amounts.
class ListReading {
public:
    std::optional<QDateTime> dateOf(const InputViewRow& row) {
        const QJsonValue value = row.data().value(QLatin1String("date"));
        if (!value.isString()) return row.date();  // null, or the row's own type error
        const QString text = value.toString();
        auto it = dates_.constFind(text);
        if (it == dates_.cend()) it = dates_.insert(text, supaParseDateTime(text));
        return *it;
    }

    QString shared(const QString& text) {
        auto it = texts_.constFind(text);
        if (it == texts_.cend()) it = texts_.insert(text);
        return *it;
    }

    QString lowered(const QString& text) {
        auto it = lowered_.constFind(text);
        if (it == lowered_.cend()) it = lowered_.insert(text, text.toLower());
        return *it;
    }

    const bool totalsConverted = totalsAreConverted();

private:
    QHash<QString, std::optional<QDateTime>> dates_;
    QSet<QString> texts_;
    QHash<QString, QString> lowered_;
};

void read(TransactionListEntry& e, const InputViewRow& row, ListReading& list) {
    e.row = row;
    e.id = row.id();
    e.type = list.shared(text(row.type()));
    e.categoryType = list.shared(text(row.categoryType()));
    e.categoryTitle = list.shared(text(row.categoryTitle()));
    e.subcategoryTitle = list.shared(text(row.subcategoryTitle()));
    e.item = list.shared(text(row.item()));
    e.amount = row.amount();
    if (list.totalsConverted) {
        const TotalsAmount totals = MainCurrencyService::instance().totalsAmount(e.amount, e.walletCurrencyCode());
        e.amountForTotals = totals.amount;
        e.unconvertedInTotals = totals.unconverted;
    } else {
        e.amountForTotals = e.amount;
    }
    e.date = list.dateOf(row).value_or(QDateTime());
    e.day = e.date.date();
    e.walletId = row.walletId();
    e.sourceWalletId = row.sourceWalletId();
    e.destinationWalletId = row.destinationWalletId();
    e.itemLower = list.lowered(e.item);
    e.categoryTitleLower = list.lowered(e.categoryTitle);
    e.subcategoryTitleLower = list.lowered(e.subcategoryTitle);
}

}  // namespace

TransactionListEntry TransactionListEntry::fromRow(const InputViewRow& row) {
    ListReading list;
    TransactionListEntry e;
    read(e, row, list);
    return e;
}

QList<TransactionListEntry> TransactionListEntry::fromRows(const QList<InputViewRow>& rows) {
    ListReading list;
    QList<TransactionListEntry> entries(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) read(entries[i], rows[i], list);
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
            e.subcategoryTitleLower.contains(query) || (includeUserName && e.userName().toLower().contains(query)))
            kept.append(e);
    }
    return kept;
}
