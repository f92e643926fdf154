#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

// The read side of what the chat list shows, newest first: the rows of queued messages,
// then the chat rows, both the page's own lists read as they stand (the page builds
// them). The list's delegates ask it where a row opens a new day and that day's label,
// and the texts of the transaction cards.
class ChatMessageListRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat page")

public:
    // `cardLookups` gives the records the cards name (wallets, goals, challenges) at
    // the moment a card asks.
    ChatMessageListRows(const QList<ChatHistoryWithInputViewRow>& pending, const QList<ChatHistoryWithInputViewRow>& chat,
                        std::function<TransactionLookups()> cardLookups, QObject* parent);

    // The shown row at the index (queued rows first); none past the end.
    const ChatHistoryWithInputViewRow* rowAt(qsizetype index) const;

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

private:
    const QList<ChatHistoryWithInputViewRow>& pending_;
    const QList<ChatHistoryWithInputViewRow>& chat_;
    std::function<TransactionLookups()> cardLookups_;
};
