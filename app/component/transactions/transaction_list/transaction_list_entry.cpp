#include "component/transactions/transaction_list/transaction_list_entry.h"

#include "backend/supabase/database/row_column_reader.h"
#include "kivo/util/huge_pages.h"
#include "services/currency/main_currency_service.h"

#include "component/transactions/transaction_list/transaction_list_rows.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "component/transactions/transaction_list/typed_text_index.h"

#include <QHash>
#include <QSet>
#include <array>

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
    kColumnCount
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
// one copy of each text (types, categories, wallets and currencies
// repeat from row to row; entries that share their texts are copied and freed without
// touching each text), the lower-cased form of each searched text, the local date-time
// of each date text (a month has at most 31 days, and each local date-time made from a
// text asks the system's time zone again), and whether totals convert amounts.
class DeliveryReading {
public:
    explicit DeliveryReading(bool convertsTotals) : totalsConverted(convertsTotals) {}

    void setRow(const InputViewRow& row) { columns_.setRow(row); }

    // A column as the row's own getter reads it (a value of the wrong type throws).
    template <typename T>
    std::optional<T> get(Column column) const {
        return supaDeserialize<T>(value(column));
    }
    // A text column as the row's getter reads it, in its delivery's one copy.
    std::optional<QString> optionalText(Column column) {
        const QString* text = std::get_if<QString>(&value(column));
        if (!text) return get<QString>(column);  // null, or throws
        return shared(column, *text);
    }
    QString text(Column column) { return optionalText(column).value_or(QString()); }

    // A text the search compares, and its lower-cased form.
    struct Searched {
        QString text;
        QString lower;
    };
    Searched searched(Column column, const QString& text) {
        Searched& last = lastSearched_[column];
        if (sameText(text, last.text)) return last;
        auto it = lowered_.constFind(text);
        if (it == lowered_.cend()) it = lowered_.insert(text, text.toLower());
        last = {it.key(), it.value()};
        return last;
    }

    QDateTime date() {
        const QString* text = std::get_if<QString>(&value(Date));
        if (!text) return get<QDateTime>(Date).value_or(QDateTime());  // null, or throws
        if (sameText(*text, lastDateText_)) return lastDate_;
        auto it = dates_.constFind(*text);
        if (it == dates_.cend()) it = dates_.insert(*text, supaParseDateTime(*text).value_or(QDateTime()));
        lastDateText_ = *text;
        lastDate_ = *it;
        return lastDate_;
    }

    // The rarely read columns of the row, shared with the row before when they are the
    // same (most rows of a list have no note, picture or linked record).
    std::shared_ptr<TransactionDetailColumns> details();

    const bool totalsConverted;

private:
    const SqlValue& value(Column column) const { return columns_.value(column); }

    // The rows of a local read share a text that repeats the row before: the same
    // string, seen without comparing its letters.
    static bool sameText(const QString& a, const QString& b) {
        return a.constData() == b.constData() && a.size() == b.size() && !a.isNull();
    }
    // Most rows repeat the text of the row before them in the same column: entries keep
    // one string for it (the local database's rows share it already; a backend's do not).
    QString shared(Column column, const QString& text) {
        QString& last = lastTexts_[column];
        if (!sameText(text, last) && (text != last || text.isNull() != last.isNull())) last = text;
        return last;
    }

    RowColumnReader columns_{columnNames()};
    std::array<QString, kColumnCount> lastTexts_;
    QHash<QString, QDateTime> dates_;
    QString lastDateText_;
    QDateTime lastDate_;
    QHash<QString, QString> lowered_;
    std::array<Searched, kColumnCount> lastSearched_;
    std::shared_ptr<TransactionDetailColumns> lastDetails_;
};

void readDetails(TransactionDetailColumns& c, DeliveryReading& r);

std::shared_ptr<TransactionDetailColumns> DeliveryReading::details() {
    TransactionDetailColumns read;
    readDetails(read, *this);
    if (!lastDetails_ || !(*lastDetails_ == read))
        lastDetails_ = std::make_shared<TransactionDetailColumns>(std::move(read));
    return lastDetails_;
}

// Reads a searched column into its text and its lower-cased form.
void readSearched(DeliveryReading& r, Column column, QString& text, QString& lower) {
    DeliveryReading::Searched s = r.searched(column, r.text(column));
    text = std::move(s.text);
    lower = std::move(s.lower);
}

void readSearched(DeliveryReading& r, Column column, std::optional<QString>& text, QString& lower) {
    text = r.optionalText(column);
    DeliveryReading::Searched s = r.searched(column, text.value_or(QString()));
    if (text) text = std::move(s.text);
    lower = std::move(s.lower);
}

void readDetails(TransactionDetailColumns& c, DeliveryReading& r) {
    c.note = r.text(Note);
    c.iconImageUrl = r.optionalText(IconImageUrl);
    c.imageUrl = r.text(ImageUrl);
    c.originalAmount = r.get<double>(OriginalAmount);
    c.originalCurrency = r.text(OriginalCurrency);
    c.walletName = r.optionalText(WalletName);
    c.walletCurrencySymbol = r.optionalText(WalletCurrencySymbol);
    c.walletMemberCount = r.get<qint64>(WalletMemberCount);
    c.sourceWalletName = r.text(SourceWalletName);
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

void readColumns(TransactionListEntry& c, DeliveryReading& r) {
    c.id = r.get<qint64>(Id);
    c.type = r.text(Type);
    c.categoryType = r.text(CategoryType);
    readSearched(r, CategoryTitle, c.categoryTitle, c.categoryTitleLower);
    c.categoryId = r.get<qint64>(CategoryId);
    readSearched(r, SubcategoryTitle, c.subcategoryTitle, c.subcategoryTitleLower);
    c.subcategoryId = r.get<qint64>(SubcategoryId);
    readSearched(r, Item, c.item, c.itemLower);
    c.amount = r.get<double>(Amount);
    c.date = r.date();
    c.walletId = r.get<qint64>(WalletId);
    c.walletCurrencyCode = r.text(WalletCurrencyCode);
    readSearched(r, UserName, c.userName, c.userNameLower);
    c.sourceWalletId = r.get<qint64>(SourceWalletId);
    c.destinationWalletId = r.get<qint64>(DestinationWalletId);
    c.shareDetails(r.details());
}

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
    r.setRow(row);
    readColumns(e, r);
    convertForTotals(e, r.totalsConverted);
    e.day = e.date.date();
}

}  // namespace

namespace {

QList<TransactionListEntry> readAll(const QList<InputViewRow>& rows, bool convertsTotals) {
    DeliveryReading reading(convertsTotals);
    QList<TransactionListEntry> entries;
    entries.reserve(rows.size());
    adviseHugePages(entries.data(), size_t(rows.size()) * sizeof(TransactionListEntry));
    for (const InputViewRow& row : rows) read(entries.emplace_back(), row, reading);
    return entries;
}

}  // namespace

TransactionListEntry TransactionListEntry::fromRow(const InputViewRow& row) {
    DeliveryReading reading(totalsAreConverted());
    TransactionListEntry e;
    read(e, row, reading);
    return e;
}

QList<TransactionListEntry> TransactionListEntry::fromRows(const QList<InputViewRow>& rows) {
    return readAll(rows, totalsAreConverted());
}

QList<TransactionListEntry> TransactionListEntry::fromRowsUnconverted(const QList<InputViewRow>& rows) {
    return readAll(rows, false);
}

void TransactionListEntry::convertAllForTotals(QList<TransactionListEntry>& entries) {
    const bool converted = totalsAreConverted();
    for (TransactionListEntry& e : entries) convertForTotals(e, converted);
}

TransactionDetailColumns& TransactionListEntry::editDetails() {
    if (!details_ || details_.use_count() > 1) details_ = std::make_shared<TransactionDetailColumns>(details());
    return *details_;
}

const TransactionDetailColumns& TransactionListEntry::noDetails() {
    static const TransactionDetailColumns none;
    return none;
}

bool TransactionListEntry::isCategoryCard() const {
    return type == u"Expense" || type == u"Income" || type == u"Transaction";
}

bool TransactionListEntry::isMovementCard() const {
    return type == u"Transfer" || type == u"Savings" || type == u"Debt" || type == u"Challenge" || type == u"Lend" ||
           type == u"Borrow";
}

QList<TransactionListEntry> applyTransactionSearch(const QList<TransactionListEntry>& entries, const QString& text) {
    if (text.trimmed().isEmpty()) return entries;
    return TypedTextIndex(entries, false).matchingTrimmed(text).toList();
}

TransactionListRows filterByTypedText(const TransactionListRows& entries, const QString& text, bool includeUserName) {
    return TypedTextIndex(entries, includeUserName).matching(text);
}
