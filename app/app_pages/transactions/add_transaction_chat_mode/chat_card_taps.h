#pragma once

#include <QObject>
#include <QVariantMap>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/transactions/add_transaction_chat_mode/chat_message_selection_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_loads.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "component/transactions/transaction_list/transaction_lookups.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"

// The taps on the transaction cards of the chat page: the entry's edit form, the
// transfer editor, or the page of the goal, debt, challenge or loan the entry moved
// money for. In selection mode a tap toggles the card's row instead. Back on the chat
// (or when nothing opened) it reports `returned`: the card may have changed.
class ChatCardTaps : public QObject {
    Q_OBJECT

public:
    ChatCardTaps(const ChatPageLoads& loads, ChatMessageSelectionState* selection, QObject* parent = nullptr);

    // A card of a shown row (its columns).
    void tap(const QVariantMap& columns);
    QCoro::Task<void> openCategoryCard(ChatHistoryWithInputViewRow row);
    QCoro::Task<void> openTransferCard(ChatHistoryWithInputViewRow row);
    // The records the cards name (wallets, goals, debts, loans, challenges).
    TransactionLookups lookups() const;

    // The entry the last tap read (empty: it was gone).
    std::optional<QList<InputViewRow>> tappedTransactionRows;

signals:
    void returned();

private:
    QCoro::Task<std::optional<InputViewRow>> lookUpTransaction(qint64 transactionId);
    void openPage(const TransactionRowRoute& route);

    const ChatPageLoads& loads_;
    ChatMessageSelectionState* selection_;
};
