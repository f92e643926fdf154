/*
 * Flattens database rows into list entries and filters those entries by text. Single rows and
 * whole lists both go through entryOf, which turns missing texts into empty strings and derives
 * the local day, the totals amount and the lower-cased texts. The filters compare only the
 * lower-cased copies, so code that changes a title or item must update its copy as well. Both
 * filters keep the order of the entries.
 */
#include "transaction_list_entry.h"

#include "kivo/widgets/transaction_totals.h"

#include <QHash>

namespace {

QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

// The rows of one list share few date texts (a month has at most 31 days), and each
// local date-time made from one asks the system's time zone again: each text is read
// once per list.
class DateTextCache {
public:
    std::optional<QDateTime> dateOf(const InputViewRow& row) {
        const QJsonValue value = row.data().value(QLatin1String("date"));
        if (!value.isString()) return row.date();  // null, or the row's own type error
        const QString text = value.toString();
        auto it = parsed_.constFind(text);
        // An empty optional is stored like any other result, so a text that yields no date isn't
        // parsed again for the next row.
        if (it == parsed_.cend()) it = parsed_.insert(text, supaParseDateTime(text));
        return *it;
    }

private:
    QHash<QString, std::optional<QDateTime>> parsed_;
};

// Order matters here: the totals amount needs the amount and currency code, the day needs the
// date, and the lower-cased texts need their originals.
TransactionListEntry entryOf(const InputViewRow& row, DateTextCache& dates) {
    TransactionListEntry e;
    e.row = row;
    e.id = row.id();
    e.type = text(row.type());
    e.categoryType = text(row.categoryType());
    e.categoryTitle = text(row.categoryTitle());
    e.subcategoryTitle = text(row.subcategoryTitle());
    e.item = text(row.item());
    e.amount = row.amount();
    e.walletCurrencyCode = text(row.walletCurrencyCode());
    e.amountForTotals = totalsAmountOf(e.amount, e.walletCurrencyCode);
    // A missing date becomes an invalid QDateTime, and its day an invalid QDate.
    e.date = dates.dateOf(row).value_or(QDateTime());
    e.day = e.date.date();
    e.walletId = row.walletId();
    e.sourceWalletId = row.sourceWalletId();
    e.destinationWalletId = row.destinationWalletId();
    e.userName = text(row.userName());
    e.itemLower = e.item.toLower();
    e.categoryTitleLower = e.categoryTitle.toLower();
    e.subcategoryTitleLower = e.subcategoryTitle.toLower();
    e.userNameLower = e.userName.toLower();
    return e;
}

}  // namespace

TransactionListEntry TransactionListEntry::fromRow(const InputViewRow& row) {
    DateTextCache dates;
    return entryOf(row, dates);
}

QList<TransactionListEntry> TransactionListEntry::fromRows(const QList<InputViewRow>& rows) {
    // One cache serves the whole loop: 200 rows with 30 different date texts cost 30 parses.
    DateTextCache dates;
    QList<TransactionListEntry> entries;
    entries.reserve(rows.size());
    for (const InputViewRow& row : rows) entries.append(entryOf(row, dates));
    return entries;
}

// The match is case-sensitive, and a type in neither this set nor the movement set is no card of
// either kind.
bool TransactionListEntry::isCategoryCard() const {
    return type == u"Expense" || type == u"Income" || type == u"Transaction";
}

bool TransactionListEntry::isMovementCard() const {
    return type == u"Transfer" || type == u"Savings" || type == u"Debt" || type == u"Challenge" || type == u"Lend" ||
           type == u"Borrow";
}

QList<TransactionListEntry> applyTransactionSearch(const QList<TransactionListEntry>& entries, const QString& text) {
    // "  Cof " becomes "cof" and finds "Coffee"; a text of blanks only becomes empty and keeps
    // every entry.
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
    // Nothing is trimmed, so a single blank is a real query: it matches "iced tea" but not "tea".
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
