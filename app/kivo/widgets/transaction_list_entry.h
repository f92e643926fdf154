#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/input_view.h"

// One transaction as the lists show it: the row's columns read once (a row's getters
// decode its JSON on every call), with the lower-cased texts the search compares.
struct TransactionListEntry {
    InputViewRow row;  // kept whole: taps hand it on to the row's page

    std::optional<qint64> id;
    QString type;
    QString categoryType;
    QString categoryTitle;
    std::optional<qint64> subcategoryId;
    QString subcategoryTitle;
    QString iconImageUrl;
    QString item;
    QString note;
    QString imageUrl;
    std::optional<double> amount;
    std::optional<double> amountForTotals;
    std::optional<double> originalAmount;
    QString originalCurrency;
    QString walletCurrencyCode;
    std::optional<QString> walletCurrencySymbol;
    QDateTime date;
    QDate day;
    std::optional<qint64> walletId;
    std::optional<qint64> sourceWalletId;
    std::optional<qint64> destinationWalletId;
    std::optional<QString> walletName;
    qint64 walletMemberCount = 1;
    QString userName;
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

    QString itemLower;
    QString categoryTitleLower;
    QString subcategoryTitleLower;
    QString userNameLower;

    static TransactionListEntry fromRow(const InputViewRow& row);
    static QList<TransactionListEntry> fromRows(const QList<InputViewRow>& rows);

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
