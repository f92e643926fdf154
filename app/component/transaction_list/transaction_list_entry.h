#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/input_view.h"

// One transaction as the lists show it. The columns that every row of a list needs
// (its day, amount, kind, wallets and the texts the search compares) are read once
// when the list is built, since a row's getters decode its JSON on every call; the
// columns only a row on screen or a tapped row needs are read from the row then.
struct TransactionListEntry {
    InputViewRow row;  // kept whole: taps hand it on to the row's page

    std::optional<qint64> id;
    QString type;
    QString categoryType;
    QString categoryTitle;
    QString subcategoryTitle;
    QString item;
    std::optional<double> amount;
    std::optional<double> amountForTotals;
    bool unconvertedInTotals = false;  // combined totals, but no rate for its currency
    QDateTime date;
    QDate day;
    std::optional<qint64> walletId;
    std::optional<qint64> sourceWalletId;
    std::optional<qint64> destinationWalletId;

    QString itemLower;
    QString categoryTitleLower;
    QString subcategoryTitleLower;

    static TransactionListEntry fromRow(const InputViewRow& row);
    static QList<TransactionListEntry> fromRows(const QList<InputViewRow>& rows);

    // Read from the row on each call.
    std::optional<qint64> subcategoryId() const { return row.subcategoryId(); }
    QString iconImageUrl() const { return row.iconImageUrl().value_or(QString()); }
    QString note() const { return row.note().value_or(QString()); }
    QString imageUrl() const { return row.imageUrl().value_or(QString()); }
    std::optional<double> originalAmount() const { return row.originalAmount(); }
    QString originalCurrency() const { return row.originalCurrency().value_or(QString()); }
    QString walletCurrencyCode() const { return row.walletCurrencyCode().value_or(QString()); }
    std::optional<QString> walletCurrencySymbol() const { return row.walletCurrencySymbol(); }
    std::optional<QString> walletName() const { return row.walletName(); }
    qint64 walletMemberCount() const { return row.walletMemberCount().value_or(1); }
    QString userName() const { return row.userName().value_or(QString()); }
    QString sourceWalletName() const { return row.sourceWalletName().value_or(QString()); }
    QString destinationWalletName() const { return row.destinationWalletName().value_or(QString()); }
    QString savingsTitle() const { return row.savingsTitle().value_or(QString()); }
    QString savingsType() const { return row.savingsType().value_or(QString()); }
    QString debtTitle() const { return row.debtTitle().value_or(QString()); }
    QString challengeId() const { return row.challengeId().value_or(QString()); }
    QString loanTitle() const { return row.loanTitle().value_or(QString()); }
    std::optional<qint64> loanId() const { return row.loanId(); }
    std::optional<qint64> linkingLoanId() const { return row.linkingLoanId(); }
    std::optional<qint64> linkingSavingsId() const { return row.linkingSavingsId(); }
    std::optional<qint64> linkingDebtId() const { return row.linkingDebtId(); }
    std::optional<qint64> linkingTransferId() const { return row.linkingTransferId(); }

    bool isCategoryCard() const;
    bool isMovementCard() const;
    // The leg that moves money into (out of) the row's own wallet.
    bool isIncomingLeg() const { return destinationWalletId && destinationWalletId == walletId; }
    bool isOutgoingLeg() const { return sourceWalletId && sourceWalletId == walletId; }
};

// The tab's in-page filter: the query is trimmed and lower-cased; a row stays when its
// item, category title or subcategory title contains it. An empty query keeps all.
QList<TransactionListEntry> applyTransactionSearch(const QList<TransactionListEntry>& entries, const QString& text);

// The search page's filter: the text exactly as typed (blanks count), any letter
// case; the member's name is searched too where the backend would search it.
QList<TransactionListEntry> filterByTypedText(const QList<TransactionListEntry>& entries, const QString& text,
                                              bool includeUserName);
