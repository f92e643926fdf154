#include "transaction_list_entry.h"

#include "services/currency/main_currency_service.h"

#include "component/transaction_list/delivery_column_reader.h"
#include "component/transaction_list/transaction_totals.h"

#include <QHash>
#include <QSet>

namespace {

// The columns read, in the order of the list below.
enum Column {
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
// repeated text with its lower-cased form, and whether totals convert amounts.
class DeliveryReading {
public:
    void setRow(const InputViewRow& row) { columns_.setRow(row.data()); }

    // A column as the row's own getter reads it (a value of the wrong type throws).
    template <typename T>
    std::optional<T> get(Column column) const {
        return supaDeserialize<T>(columns_.value(column));
    }
    QString text(Column column) const { return get<QString>(column).value_or(QString()); }

    // A text that many rows repeat (kinds, categories, items), kept once.
    QString sharedText(Column column) { return shared(text(column)); }
    std::optional<QString> sharedOptionalText(Column column) {
        std::optional<QString> value = get<QString>(column);
        if (value) value = shared(*value);
        return value;
    }

    QDateTime date() {
        const QJsonValue value = columns_.value(Date);
        if (!value.isString()) return supaDeserialize<QDateTime>(value).value_or(QDateTime());  // null, or throws
        const QString text = value.toString();
        auto it = dates_.constFind(text);
        if (it == dates_.cend()) it = dates_.insert(text, supaParseDateTime(text).value_or(QDateTime()));
        return *it;
    }

    QString lowered(const QString& text) {
        auto it = lowered_.constFind(text);
        if (it == lowered_.cend()) it = lowered_.insert(text, text.toLower());
        return *it;
    }

    const bool totalsConverted = totalsAreConverted();

private:
    QString shared(const QString& text) {
        auto it = texts_.constFind(text);
        if (it == texts_.cend()) it = texts_.insert(text);
        return *it;
    }

    DeliveryColumnReader columns_{columnNames()};
    QHash<QString, QDateTime> dates_;
    QSet<QString> texts_;
    QHash<QString, QString> lowered_;
};

void readColumns(TransactionColumns& c, DeliveryReading& r) {
    c.id = r.get<qint64>(Id);
    c.type = r.sharedText(Type);
    c.categoryType = r.sharedText(CategoryType);
    c.categoryTitle = r.sharedOptionalText(CategoryTitle);
    c.categoryId = r.get<qint64>(CategoryId);
    c.subcategoryTitle = r.sharedOptionalText(SubcategoryTitle);
    c.subcategoryId = r.get<qint64>(SubcategoryId);
    c.item = r.sharedText(Item);
    c.note = r.text(Note);
    c.iconImageUrl = r.sharedOptionalText(IconImageUrl);
    c.imageUrl = r.text(ImageUrl);
    c.amount = r.get<double>(Amount);
    c.originalAmount = r.get<double>(OriginalAmount);
    c.originalCurrency = r.sharedText(OriginalCurrency);
    c.date = r.date();
    c.walletId = r.get<qint64>(WalletId);
    c.walletName = r.sharedOptionalText(WalletName);
    c.walletCurrencyCode = r.sharedText(WalletCurrencyCode);
    c.walletCurrencySymbol = r.sharedOptionalText(WalletCurrencySymbol);
    c.walletMemberCount = r.get<qint64>(WalletMemberCount);
    c.userName = r.sharedText(UserName);
    c.sourceWalletId = r.get<qint64>(SourceWalletId);
    c.sourceWalletName = r.sharedText(SourceWalletName);
    c.destinationWalletId = r.get<qint64>(DestinationWalletId);
    c.destinationWalletName = r.sharedText(DestinationWalletName);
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

void read(TransactionListEntry& e, const InputViewRow& row, DeliveryReading& r) {
    e.row = row;
    r.setRow(row);
    readColumns(e, r);
    if (r.totalsConverted) {
        const TotalsAmount totals = MainCurrencyService::instance().totalsAmount(e.amount, e.walletCurrencyCode);
        e.amountForTotals = totals.amount;
        e.unconvertedInTotals = totals.unconverted;
    } else {
        e.amountForTotals = e.amount;
    }
    e.day = e.date.date();
    e.itemLower = r.lowered(e.item);
    e.categoryTitleLower = r.lowered(e.categoryTitle.value_or(QString()));
    e.subcategoryTitleLower = r.lowered(e.subcategoryTitle.value_or(QString()));
}

}  // namespace

TransactionListEntry TransactionListEntry::fromRow(const InputViewRow& row) {
    DeliveryReading reading;
    TransactionListEntry e;
    read(e, row, reading);
    return e;
}

QList<TransactionListEntry> TransactionListEntry::fromRows(const QList<InputViewRow>& rows) {
    DeliveryReading reading;
    QList<TransactionListEntry> entries(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) read(entries[i], rows[i], reading);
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
            e.subcategoryTitleLower.contains(query) || (includeUserName && e.userName.toLower().contains(query)))
            kept.append(e);
    }
    return kept;
}
