#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "component/transactions/transaction_list/transaction_list_changes.h"
#include "component/transactions/transaction_list/linked_record_titles.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"

// How the rows of a transaction list are written: the user's amount format, whether
// several wallets are shown, the titles of the records movements point at, and the two small differences
// between the tab and the search page.
struct TransactionListDisplay {
    bool shortForm = false;
    bool dotSeparator = false;
    bool currencyAfter = false;
    bool multipleWalletMode = false;
    QString languageCode = QStringLiteral("en");
    std::optional<QString> totalsCurrency;  // what day totals are converted into; none: unconverted
    LinkedRecordTitles linkedTitles;
    bool shortenCategoryWalletName = true;  // the tab cuts it to 15 characters; the search page doesn't
    bool memberLineOnMovements = true;      // the search page shows no member on movement cards
    QString signature;                      // currentSignature() when taken from the app

    bool operator==(const TransactionListDisplay&) const = default;

    // The app's current format, language and wallet mode.
    static TransactionListDisplay current();
    // What of the app's state the list's texts and totals depend on; while it stays
    // the same, a change elsewhere in the app state leaves the list as it is.
    static QString currentSignature();
};

// A day-grouped list of transactions for a QML ListView: one item per row with its day
// header when the row opens a day. Rows are read once when the list is set; the texts
// of an item are made when the view asks for them, so only the rows on screen cost.
// A new list written the same way announces only the rows that left, came or changed,
// so the view keeps the items of the others and its place (a keystroke in a search, a
// delivery); past the first runs of rows on screen, changes scattered over many runs go as one.
class TransactionListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        HasIdRole,
        ShowHeaderRole,
        HeaderDateRole,
        HeaderTotalRole,
        CardKindRole,  // "category", "movement" or "" (no card)
        TitleRole,
        TitleIconRole,
        SubcategoryRole,  // "" when the row has no subcategory
        ItemRole,
        NoteRole,
        WalletLineRole,  // "" when not shown
        MemberRole,      // "" when not shown
        AmountRole,
        AmountToneRole,  // "expense" (red) or "income" (green)
        CaretRole,       // "down", "up" or ""
        IconUrlRole,
        IncomingRole,
        ImageUrlRole,
        OriginalAmountRole,
        OriginalCurrencyRole,
        WalletCurrencyCodeRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    void setEntries(TransactionListRows entries, TransactionListDisplay display);
    void setSelectedIds(const QSet<qint64>& ids);
    const TransactionListRows& entries() const { return entries_; }
    const TransactionListDisplay& display() const { return display_; }

    int count() const { return int(entries_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    // The list the view sees while a change is announced step by step: the new list's
    // first `placed` rows, then the old list's rows from `oldFrom` on.
    struct Transition {
        TransactionListRows entries;
        QList<bool> headers;
        QHash<QDate, double> dayTotals;
        int placed = 0;
        int oldFrom = 0;
    };
    struct RowRef {
        const TransactionListEntry& entry;
        bool header;
        const QHash<QDate, double>& dayTotals;
    };
    RowRef rowAt(int row) const;
    void reset(TransactionListRows entries);
    // The day headers and day totals of entries_.
    void takeDayGroups();
    void announceChanges(TransactionListRows entries, const TransactionListChanges& changes);
    void announceChangedRows(const Transition& before, const TransactionListChanges& changes);

    QString headerTotalText(const TransactionListEntry& e, const QHash<QDate, double>& dayTotals) const;
    QString titleText(const TransactionListEntry& e) const;
    QString titleIcon(const TransactionListEntry& e) const;
    QString walletLine(const TransactionListEntry& e) const;
    QString memberLine(const TransactionListEntry& e) const;
    QString amountText(const TransactionListEntry& e) const;
    QString amountTone(const TransactionListEntry& e) const;
    QString caret(const TransactionListEntry& e) const;

    TransactionListRows entries_;
    QList<bool> headers_;
    QHash<QDate, double> dayTotals_;
    TransactionListDisplay display_;
    QSet<qint64> selected_;
    std::optional<Transition> transition_;
};
