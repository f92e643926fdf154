#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/wallet_data_struct.h"
#include "component/chat/chat_exchange/chat_exchange.h"

// The replies that steer the app instead of logging an entry: the recurring page, a
// record to set up in Money Tools, money to move through the move-money sheet. Their
// exchange leaves the assistant's memory; what the sheet saves comes back into the chat
// as cards (through the exchange, which shows them). The view hears through signals
// what it shows otherwise.
class ChatSteeringReplies : public QObject {
    Q_OBJECT

public:
    // `newExchange` makes an exchange over this moment (for a reply that came without
    // one, and for the sheet the shortcut opens); `wallets` are the sheet's wallets.
    ChatSteeringReplies(std::function<ChatExchange*()> newExchange, std::function<QList<WalletDataStruct>()> wallets,
                        QObject* parent = nullptr);

    // A move-money sheet opened from the chat is showing.
    bool moveSheetOpen() const { return moveSheetOpen_; }

    // The recurring page, with a hint in the bubble.
    QCoro::Task<void> openRecurring(ChatExchange& exchange, std::optional<qint64> assistantRowId,
                                    std::optional<qint64> userRowId);
    // A record to set up: a hint in the bubble and the offer to open Money Tools.
    // `exchange` is the send's (none: one of this moment).
    QCoro::Task<void> createResource(ChatExchange* exchange, std::optional<qint64> assistantRowId, QString resourceType,
                                     std::optional<qint64> userRowId);
    // Money to move: the move-money sheet on the reply's tab; what it saved becomes cards.
    QCoro::Task<void> moveFund(ChatExchange* exchange, std::optional<qint64> assistantRowId, QString moveFundType,
                               std::optional<qint64> userRowId);
    // The move-money sheet on the tab (empty: its first), and a card in the chat for each
    // row it wrote; the intent and the shortcut chip both open it.
    QCoro::Task<void> runMoveFundSheet(QString initialMode);

signals:
    void moveSheetChanged();
    // The rows left the assistant's memory.
    void rowsLeftMemory(const QList<qint64>& ids);
    // A shown row's message changed.
    void rowMessageSet(qint64 rowId, const QString& text);
    // The shown rows changed in place.
    void rowsChanged();
    // A card could not be read whole: the next fetch brings it.
    void cardUnread();

private:
    // Leaves both rows of the exchange out of the assistant's memory, and writes the hint
    // (when given) into its assistant row.
    QCoro::Task<void> answer(ChatExchange& exchange, std::optional<qint64> assistantRowId,
                             std::optional<qint64> userRowId, std::optional<QString> hint);

    std::function<ChatExchange*()> newExchange_;
    std::function<QList<WalletDataStruct>()> wallets_;
    bool moveSheetOpen_ = false;
};
