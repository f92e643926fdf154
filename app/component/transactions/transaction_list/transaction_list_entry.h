#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "backend/supabase/database/tables/input_view.h"

// The columns of an input_view row that few readers take (a row's page, its note and
// pictures, the records a movement points at), typed. An entry holds them apart, behind
// one pointer: a long list of entries then takes little enough memory that the
// allocator reuses it from one delivery to the next instead of mapping it afresh.
struct TransactionDetailColumns {
    QString note;
    std::optional<QString> iconImageUrl;
    QString imageUrl;
    std::optional<double> originalAmount;
    QString originalCurrency;
    std::optional<QString> walletName;
    std::optional<QString> walletCurrencySymbol;
    std::optional<qint64> walletMemberCount;
    QString sourceWalletName;
    QString destinationWalletName;
    QString savingsTitle;
    QString savingsType;
    QString debtTitle;
    QString challengeId;
    QString loanTitle;
    std::optional<qint64> loanId;
    std::optional<qint64> linkingLoanId;
    std::optional<qint64> linkingSavingsId;
    std::optional<qint64> linkingDebtId;
    std::optional<qint64> linkingTransferId;

    bool operator==(const TransactionDetailColumns&) const = default;
};

// The columns of an input_view row that the lists and their pages read, typed. Texts
// that every reader takes as "" when null are plain; the others keep their null. The
// columns the builds, searches and figures read sit inline; the rest in `details()`.
//
// The passes over a whole list (the totals, the day groups) read packed figures of the
// entries (TransactionListFigures), not the entries: an entry carries no padding to
// line its fields up for them, and a long list takes that much less memory to write.
struct TransactionColumns {
    std::optional<qint64> id;
    std::optional<QString> categoryTitle;
    std::optional<qint64> categoryId;
    std::optional<QString> subcategoryTitle;
    std::optional<qint64> subcategoryId;
    QString item;
    std::optional<double> amount;
    QDateTime date;
    QString walletCurrencyCode;
    QString userName;

    QString type;
    QString categoryType;
    std::optional<qint64> walletId;
    std::optional<qint64> sourceWalletId;
    std::optional<qint64> destinationWalletId;

    bool operator==(const TransactionColumns&) const = default;
};

// One transaction as the lists show it: its columns read once when a delivery arrives,
// and what the lists work out from them (its day, the lower-cased texts the search
// compares, the amount the totals add). Every build, search and figure reads these;
// only a tap hands the row itself on to the page it opens.
struct TransactionListEntry : TransactionColumns {
    QDate day;
    std::optional<double> amountForTotals;
    bool unconvertedInTotals = false;  // combined totals, but no rate for its currency

    InputViewRow row;  // kept whole: taps hand it on to the row's page

    QString itemLower;
    QString categoryTitleLower;
    QString subcategoryTitleLower;
    QString userNameLower;

    static TransactionListEntry fromRow(const InputViewRow& row);
    static QList<TransactionListEntry> fromRows(const QList<InputViewRow>& rows);
    // The same reading with each amountForTotals left as its amount: for a reading away
    // from the UI thread, which may not ask how totals convert now (convertAllForTotals
    // converts them after, on the UI thread).
    static QList<TransactionListEntry> fromRowsUnconverted(const QList<InputViewRow>& rows);
    // Works out amountForTotals anew, as the totals add amounts now: after the main
    // currency or combined totals changed, kept entries would add the old conversions.
    static void convertAllForTotals(QList<TransactionListEntry>& entries);

    // The rarely read columns; copies of an entry share them.
    const TransactionDetailColumns& details() const { return details_ ? *details_ : noDetails(); }
    // The same columns to write: this entry's own copy of them from now on.
    TransactionDetailColumns& editDetails();
    // Columns to share with the other entries that hold them (a delivery's reading
    // shares those of rows that repeat them); an entry that edits them copies them first.
    void shareDetails(std::shared_ptr<TransactionDetailColumns> details) { details_ = std::move(details); }

    bool isCategoryCard() const;
    bool isMovementCard() const;
    // The leg that moves money into (out of) the row's own wallet.
    bool isIncomingLeg() const { return destinationWalletId && destinationWalletId == walletId; }
    bool isOutgoingLeg() const { return sourceWalletId && sourceWalletId == walletId; }
    // Whether both show the same columns: a list kept across a delivery reads anew
    // only the rows that differ.
    bool sameColumns(const TransactionListEntry& other) const {
        return static_cast<const TransactionColumns&>(*this) == other &&
               (details_ == other.details_ || details() == other.details());
    }

private:
    static const TransactionDetailColumns& noDetails();

    std::shared_ptr<TransactionDetailColumns> details_;  // written only through editDetails()
};

// The tab's in-page filter: the query is trimmed and lower-cased; a row stays when its
// item, category title or subcategory title contains it. An empty query keeps all.
QList<TransactionListEntry> applyTransactionSearch(const QList<TransactionListEntry>& entries, const QString& text);

class TransactionListRows;

// The search page's filter: the text exactly as typed (blanks count), any letter
// case; the member's name is searched too where the backend would search it. The rows
// kept point into the same list as `entries`. A page that filters one list on every
// keystroke keeps a `TypedTextIndex` of it instead.
TransactionListRows filterByTypedText(const TransactionListRows& entries, const QString& text, bool includeUserName);
