#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_exchange/chat_exchange.h"

class ChatSender;

// What a parsed reply of the chat page's sends does, by its intent: entries carried out,
// the recurring page, a question back, the analysis agent, a record to set up, money to
// move, or the assistant's answer; then the send is over (with the app review and the
// streak after a logged entry). The photo send's replies go their own way: every intent
// other than add, edit, delete and clarify is for the agent.
class ChatReplyDispatch {
public:
    explicit ChatReplyDispatch(ChatSender& sender) : sender_(sender) {}

    // Where a reply is carried out: the exchange's assistant row, the message and its source.
    struct Road {
        std::optional<qint64> assistantId;
        QString message;
        TransactionAction::InputSource source = TransactionAction::InputSource::text;
    };
    // A typed or voice send's reply.
    QCoro::Task<void> dispatch(ChatExchange& exchange, TransactionDataMultipleApiResponseStruct reply,
                               std::optional<qint64> userRowId, Road road);
    // A receipt's reply; `url` is the picture's address, the user's message.
    QCoro::Task<void> dispatchPhoto(ChatExchange& exchange, TransactionDataMultipleApiResponseStruct reply,
                                    std::optional<qint64> assistantId, QString url);

private:
    QCoro::Task<std::optional<ChatActionOutcome>> carryOutEntry(ChatExchange& exchange, std::optional<qint64> assistantId,
                                                                TransactionDataMultipleApiResponseStruct reply,
                                                                QString message, TransactionAction::InputSource source,
                                                                std::optional<QString> imageUrl = std::nullopt);

    ChatSender& sender_;
};
