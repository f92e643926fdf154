#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <exception>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/chat_history.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"

class RepositoryRegistry;

// The chat's messages: the backend table chat_history (not kept locally). A missing id
// matches the messages without one, never every message.
class ChatHistoryRepository {
public:
    explicit ChatHistoryRepository(RepositoryRegistry& registry);

    // Points the message at the wallet (none: no wallet).
    QCoro::Task<void> updateWallet(std::optional<qint64> id, std::optional<qint64> walletId);

    // The created row with its id; the message is the signed-in user's.
    QCoro::Task<ChatHistoryRow> insert(QJsonObject values);
    QCoro::Task<void> update(std::optional<qint64> id, QJsonObject values);
    // Whether a write that failed this way got no answer (the server gone, the link
    // dropped), so the message can wait rather than go back to its writer; a refusal is
    // an answer.
    static bool failureGotNoAnswer(const std::exception_ptr& failure);
    QCoro::Task<void> remove(std::optional<qint64> id);
    // Every message with one of these ids; every message that carries one of these
    // transactions (nothing for an empty list).
    QCoro::Task<void> removeIds(QList<qint64> ids);
    QCoro::Task<void> removeOfTransactions(QList<qint64> transactionIds);
    // Leaves the messages out of the history sent to the parser.
    QCoro::Task<void> excludeFromAiContext(QList<qint64> ids);
    // At most one message of the wallet: whether its chat has begun.
    QCoro::Task<QList<ChatHistoryRow>> queryFirstOfWallet(qint64 walletId);
    // Whether a message of the wallet carries the transaction: the chat logged it there.
    QCoro::Task<bool> walletChatLogged(qint64 walletId, qint64 transactionId);
    // The wallet's newest messages with the transactions they logged, newest first.
    QCoro::Task<QList<ChatHistoryWithInputViewRow>> queryWalletHistory(qint64 walletId, int limit);
    // Inserts a row that carries its "client_key": when the key is stored already (an
    // earlier attempt landed and its reply was lost), the backend refuses the repeat and
    // the stored row is returned instead, marked as such.
    struct KeyedInsert {
        ChatHistoryRow row;
        bool repeated = false;
    };
    QCoro::Task<KeyedInsert> insertOnce(QJsonObject values);
    // When the user sent each message to the assistant, from the first moment of
    // `sinceDay` ("yyyy-MM-dd") on, in local time; a time that does not parse is left out.
    QCoro::Task<QList<QDateTime>> queryUserMessageTimesSince(QString userId, QString sinceDay, int timeoutMs);
    // One message with the transaction it logged (none: no such message).
    QCoro::Task<std::optional<ChatHistoryWithInputViewRow>> queryWithTransaction(qint64 id);

private:
    BackendSource backend_;
};
