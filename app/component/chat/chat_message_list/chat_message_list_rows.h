#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

// The chat list's model, newest first: the rows of queued messages, then the chat rows,
// both the page's own lists read as they stand (the page builds them and calls
// `replaced` after each rebuild). Each row gives its columns ("row") and its id
// ("rowId"). The list's delegates also ask it where a row opens a new day and that
// day's label, and the texts of the transaction cards.
class ChatMessageListRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1, RowIdRole };

    // `cardLookups` gives the records the cards name (wallets, goals, challenges) at
    // the moment a card asks.
    ChatMessageListRows(const QList<ChatHistoryWithInputViewRow>& pending, const QList<ChatHistoryWithInputViewRow>& chat,
                        std::function<TransactionLookups()> cardLookups, QObject* parent);

    // The shown row at the index (queued rows first); none past the end.
    const ChatHistoryWithInputViewRow* rowAt(qsizetype index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }
    // The page rebuilt its lists: the view reads every row again.
    void replaced();
    // The index of the row with the id; -1 when none shows.
    Q_INVOKABLE int indexOfRow(const QVariant& rowId) const;
    Q_INVOKABLE QVariant rowIdAt(int index) const;

    // Whether the shown row at the index stands below a day label, and that label's
    // text: today, yesterday, a weekday within the week, else the date.
    Q_INVOKABLE bool opensNewDay(int index) const;
    Q_INVOKABLE QString dayLabelAt(int index, const QString& languageCode) const;
    static QString dayLabel(const QDateTime& t, const QString& languageCode);

    // The cards' texts, from a row's columns.
    Q_INVOKABLE QString cardAmountText(const QVariantMap& columns) const;
    Q_INVOKABLE QString cardDateText(const QVariantMap& columns, const QString& languageCode) const;
    Q_INVOKABLE QString challengeTitleOf(const QString& challengeId) const;
    // A wallet's name on a transfer card: 15 characters at most, then "…".
    Q_INVOKABLE static QString cardWalletName(const QString& name);

signals:
    void countChanged();
    // After the rows were read again: the view can place itself among the new rows.
    void rowsReplaced();

private:
    const QList<ChatHistoryWithInputViewRow>& pending_;
    const QList<ChatHistoryWithInputViewRow>& chat_;
    std::function<TransactionLookups()> cardLookups_;
};
