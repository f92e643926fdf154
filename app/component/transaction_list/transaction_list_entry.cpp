/*
 * Turns the JSON rows of a transaction list into entries whose fields are read once, and filters
 * such entries by a search text. fromRow() and fromRows() both go through read(), which points a
 * DeliveryReading at the row, fills the fields from its columns, then derives the amount for
 * totals and the day from them. That DeliveryReading lives for one call and carries the column
 * layout, parsed dates and lower-cased texts from row to row. Both filters compare item and titles
 * through the lower-cased fields, so those must be filled before an entry can be found.
 */
#include "component/transaction_list/transaction_list_entry.h"

#include "services/currency/main_currency_service.h"

#include "component/transaction_list/delivery_column_reader.h"
#include "component/transaction_list/transaction_totals.h"

#include <QHash>

namespace {

// The columns read, in the order of the list below.
enum Column {
    // Each enumerator's number is its index into columnNames(): Id is 0 and reads "id", Amount is
    // 11 and reads "amount". A column added or moved here needs the same change there, or the
    // columns after it read their neighbours' values.
    Id,
    Type,
    CategoryType,
    CategoryTitle,
    CategoryId,
    SubcategoryTitle,
    SubcategoryId,
    Item,
    Note,
    IconImageUrl,
    ImageUrl,
    Amount,
    OriginalAmount,
    OriginalCurrency,
    Date,
    WalletId,
    WalletName,
    WalletCurrencyCode,
    WalletCurrencySymbol,
    WalletMemberCount,
    UserName,
    SourceWalletId,
    SourceWalletName,
    DestinationWalletId,
    DestinationWalletName,
    SavingsTitle,
    SavingsType,
    DebtTitle,
    ChallengeId,
    LoanTitle,
    LoanId,
    LinkingLoanId,
    LinkingSavingsId,
    LinkingDebtId,
    LinkingTransferId,
};

QList<QLatin1StringView> columnNames() {
    using L = QLatin1StringView;
    return {L("id"),
            L("type"),
            L("category_type"),
            L("category_title"),
            L("category_id"),
            L("subcategory_title"),
            L("subcategory_id"),
            L("item"),
            L("note"),
            L("icon_image_url"),
            L("image_url"),
            L("amount"),
            L("original_amount"),
            L("original_currency"),
            L("date"),
            L("wallet_id"),
            L("wallet_name"),
            L("wallet_currency_code"),
            L("wallet_currency_symbol"),
            L("wallet_member_count"),
            L("user_name"),
            L("source_wallet_id"),
            L("source_wallet_name"),
            L("destination_wallet_id"),
            L("destination_wallet_name"),
            L("savings_title"),
            L("savings_type"),
            L("debt_title"),
            L("challenge_id"),
            L("loan_title"),
            L("loan_id"),
            L("linking_loan_id"),
            L("linking_savings_id"),
            L("linking_debt_id"),
            L("linking_transfer_id")};
}

// What the rows of one delivery share, worked out once for it: where the columns sit,
// the local date-time of each date text (a month has at most 31 days, and each local
// date-time made from a text asks the system's time zone again), one copy of each
// searched text with its lower-cased form, and whether totals convert amounts.
class DeliveryReading {
public:
    // get(), text() and date() answer for this row until the next call. The two hashes below are
    // kept across rows, as they are keyed by text and not by row.
    void setRow(const InputViewRow& row) { columns_.setRow(row.data()); }

    // A column as the row's own getter reads it (a value of the wrong type throws).
    template <typename T>
    std::optional<T> get(Column column) const {
        return supaDeserialize<T>(columns_.value(column));
    }
    QString text(Column column) const { return get<QString>(column).value_or(QString()); }

    // A text the search compares (items, categories, subcategories repeat a lot),
    // kept once, and its lower-cased form.
    struct Searched {
        QString text;
        QString lower;
    };
    Searched searched(const QString& text) {
        // A hit returns the key stored first, so equal texts in many entries share one string
        // buffer: a hundred rows titled "Food" hold one "Food" and one "food".
        auto it = lowered_.constFind(text);
        if (it == lowered_.cend()) it = lowered_.insert(text, text.toLower());
        return {it.key(), it.value()};
    }

    QDateTime date() {
        const QJsonValue value = columns_.value(Date);
        if (!value.isString()) return supaDeserialize<QDateTime>(value).value_or(QDateTime());  // null, or throws
        const QString text = value.toString();
        auto it = dates_.constFind(text);
        // A text that can't be parsed is stored as a null date-time, so it too is parsed only once
        // per delivery.
        if (it == dates_.cend()) it = dates_.insert(text, supaParseDateTime(text).value_or(QDateTime()));
        return *it;
    }

    // Fixed when the reading is made, so the rows of one call are all treated alike.
    const bool totalsConverted = totalsAreConverted();

private:
    DeliveryColumnReader columns_{columnNames()};
    QHash<QString, QDateTime> dates_;
    QHash<QString, QString> lowered_;
};

// Reads a searched column into its text (kept once) and its lower-cased form.
void readSearched(DeliveryReading& r, Column column, QString& text, QString& lower) {
    DeliveryReading::Searched s = r.searched(r.text(column));
    text = std::move(s.text);
    lower = std::move(s.lower);
}

void readSearched(DeliveryReading& r, Column column, std::optional<QString>& text, QString& lower) {
    text = r.get<QString>(column);
    DeliveryReading::Searched s = r.searched(text.value_or(QString()));
    // A missing value stays nullopt instead of becoming an empty text; its lower-cased form is
    // empty.
    if (text) text = std::move(s.text);
    lower = std::move(s.lower);
}

// Needs r.setRow() with this entry's row first. Fields read with get() keep a missing value apart
// from 0 or an empty text, while text() turns it into an empty text.
void readColumns(TransactionListEntry& c, DeliveryReading& r) {
    c.id = r.get<qint64>(Id);
    c.type = r.text(Type);
    c.categoryType = r.text(CategoryType);
    readSearched(r, CategoryTitle, c.categoryTitle, c.categoryTitleLower);
    c.categoryId = r.get<qint64>(CategoryId);
    readSearched(r, SubcategoryTitle, c.subcategoryTitle, c.subcategoryTitleLower);
    c.subcategoryId = r.get<qint64>(SubcategoryId);
    readSearched(r, Item, c.item, c.itemLower);
    c.note = r.text(Note);
    c.iconImageUrl = r.get<QString>(IconImageUrl);
    c.imageUrl = r.text(ImageUrl);
    c.amount = r.get<double>(Amount);
    c.originalAmount = r.get<double>(OriginalAmount);
    c.originalCurrency = r.text(OriginalCurrency);
    c.date = r.date();
    c.walletId = r.get<qint64>(WalletId);
    c.walletName = r.get<QString>(WalletName);
    c.walletCurrencyCode = r.text(WalletCurrencyCode);
    c.walletCurrencySymbol = r.get<QString>(WalletCurrencySymbol);
    c.walletMemberCount = r.get<qint64>(WalletMemberCount);
    c.userName = r.text(UserName);
    c.sourceWalletId = r.get<qint64>(SourceWalletId);
    c.sourceWalletName = r.text(SourceWalletName);
    c.destinationWalletId = r.get<qint64>(DestinationWalletId);
    c.destinationWalletName = r.text(DestinationWalletName);
    c.savingsTitle = r.text(SavingsTitle);
    c.savingsType = r.text(SavingsType);
    c.debtTitle = r.text(DebtTitle);
    c.challengeId = r.text(ChallengeId);
    c.loanTitle = r.text(LoanTitle);
    c.loanId = r.get<qint64>(LoanId);
    c.linkingLoanId = r.get<qint64>(LinkingLoanId);
    c.linkingSavingsId = r.get<qint64>(LinkingSavingsId);
    c.linkingDebtId = r.get<qint64>(LinkingDebtId);
    c.linkingTransferId = r.get<qint64>(LinkingTransferId);
}

// Sets both totals fields on either path, so it can run again on the same entry: one marked as
// unconverted is reset once totals no longer convert.
void convertForTotals(TransactionListEntry& e, bool totalsConverted) {
    if (totalsConverted) {
        // Converted totals are combined ones.
        const TotalsAmount totals = MainCurrencyService::instance().totalsAmount(e.amount, e.walletCurrencyCode, true);
        e.amountForTotals = totals.amount;
        e.unconvertedInTotals = totals.unconverted;
    } else {
        e.amountForTotals = e.amount;
        e.unconvertedInTotals = false;
    }
}

void read(TransactionListEntry& e, const InputViewRow& row, DeliveryReading& r) {
    e.row = row;
    // The order matters: the columns need the current row, the conversion needs the amount and
    // wallet currency, and the day comes from the date just read. A null date gives an invalid
    // day.
    r.setRow(row);
    readColumns(e, r);
    convertForTotals(e, r.totalsConverted);
    e.day = e.date.date();
}

}  // namespace

TransactionListEntry TransactionListEntry::fromRow(const InputViewRow& row) {
    DeliveryReading reading;
    TransactionListEntry e;
    read(e, row, reading);
    return e;
}

QList<TransactionListEntry> TransactionListEntry::fromRows(const QList<InputViewRow>& rows) {
    // One reading for the whole list lets its rows share layout, dates and texts. Entry i belongs
    // to row i, and a value of the wrong type throws out of the loop, so no partly filled list is
    // returned.
    DeliveryReading reading;
    QList<TransactionListEntry> entries(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) read(entries[i], rows[i], reading);
    return entries;
}

// Reworks the two totals fields in place; the date, the texts and the other fields stay as they
// were read.
void TransactionListEntry::convertAllForTotals(QList<TransactionListEntry>& entries) {
    const bool converted = totalsAreConverted();
    for (TransactionListEntry& e : entries) convertForTotals(e, converted);
}

// An exact, case-sensitive match. The types here and in isMovementCard() don't overlap, and a type
// in neither list makes both return false.
bool TransactionListEntry::isCategoryCard() const {
    return type == u"Expense" || type == u"Income" || type == u"Transaction";
}

bool TransactionListEntry::isMovementCard() const {
    return type == u"Transfer" || type == u"Savings" || type == u"Debt" || type == u"Challenge" || type == u"Lend" ||
           type == u"Borrow";
}

QList<TransactionListEntry> applyTransactionSearch(const QList<TransactionListEntry>& entries, const QString& text) {
    // Lower-cased to match the stored lower-cased fields: " Food " becomes "food" and also finds
    // "Seafood". A text of blanks alone becomes empty and keeps all entries.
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
    // Nothing is trimmed, so a single blank is a real query that keeps entries with a blank in a
    // searched text, and "food " doesn't find the item "Food".
    if (text.isEmpty()) return entries;
    const QString query = text.toLower();
    QList<TransactionListEntry> kept;
    for (const TransactionListEntry& e : entries) {
        // The user name has no stored lower-cased form, so it is lowered here, and only when it is
        // wanted and the other texts didn't match.
        if (e.itemLower.contains(query) || e.categoryTitleLower.contains(query) ||
            e.subcategoryTitleLower.contains(query) || (includeUserName && e.userName.toLower().contains(query)))
            kept.append(e);
    }
    return kept;
}
