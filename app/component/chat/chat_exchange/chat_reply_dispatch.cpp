/*
 * Sends a parsed reply to whatever handles its intent and then closes the send. Typed text is
 * closed with endSend, a picture with a reset of the picture state and a wanted fetch. Entry
 * replies take a path of their own, where a rating prompt and the streak follow only a successful
 * add. The exchange is used by reference across the waits, so the caller must keep it alive until
 * the dispatch returns.
 */
#include "component/chat/chat_exchange/chat_reply_dispatch.h"

#include <QPointer>

#include "component/chat/chat_exchange/chat_sender.h"
#include "services/app_review/rate_my_app.h"
#include "services/transaction_action/chat_reply_route.h"

// Packs the parts into one Save for ChatEntryReplies::carryOut, which deals with standard
// exceptions itself; an empty result therefore means that the save failed.
QCoro::Task<std::optional<ChatActionOutcome>> ChatReplyDispatch::carryOutEntry(
    ChatExchange& exchange, std::optional<qint64> assistantId, TransactionDataMultipleApiResponseStruct reply,
    QString message, TransactionAction::InputSource source, std::optional<QString> imageUrl) {
    ChatExchange::Save save;
    save.reply = std::move(reply);
    save.message = std::move(message);
    save.source = source;
    save.assistantRowId = assistantId;
    save.imageUrl = std::move(imageUrl);
    co_return co_await sender_.entries()->carryOut(exchange, std::move(save));
}

// The entry route finishes inside its case, while the other routes break to the shared end, which
// closes the send and updates the streak whatever their intent.
QCoro::Task<void> ChatReplyDispatch::dispatch(ChatExchange& exchange, TransactionDataMultipleApiResponseStruct reply,
                                              std::optional<qint64> userRowId, Road road) {
    QPointer<ChatSender> self = &sender_;
    const std::optional<qint64> assistantId = road.assistantId;
    const QString intent = reply.intent();
    switch (chatReplyRoute(intent)) {
    case ChatReplyRoute::CarryOutEntry:
        co_await carryOutEntry(exchange, assistantId, reply, road.message, road.source);
        if (!self) co_return;
        // Closes the send before the rating is awaited, so the chat does not stay in its sending
        // state while that runs.
        sender_.endSend();
        emit sender_.entriesChanged();
        // A failed save does not throw here, so the flag has to be asked. A saved
        // edit_transaction, for example, closes the send and reports changed entries but brings no
        // rating or streak update.
        if (intent == u"add_transaction" && !sender_.entries()->lastFailed()) {
            co_await rateMyApp();
            if (self) co_await sender_.updateStreak();
        }
        co_return;
    case ChatReplyRoute::OpenRecurring:
        co_await sender_.steering()->openRecurring(exchange, assistantId, userRowId);
        break;
    case ChatReplyRoute::Clarify:
        co_await sender_.clarify(exchange, assistantId, reply.message());
        break;
    case ChatReplyRoute::Analyse:
        co_await sender_.analyse(assistantId, road.message, &exchange);
        break;
    case ChatReplyRoute::CreateResource:
        co_await sender_.steering()->createResource(&exchange, assistantId, reply.resourceType(), userRowId);
        break;
    case ChatReplyRoute::MoveFund:
        co_await sender_.steering()->moveFund(&exchange, assistantId, reply.moveFundType(), userRowId);
        break;
    case ChatReplyRoute::Answer:
        co_await exchange.writeAnswer(assistantId, reply.message());
        break;
    }
    // The handlers above can outlast the sender, and both calls below go through it.
    if (!self) co_return;
    sender_.endSend();
    co_await sender_.updateStreak();
}

// Only the three entry intents and "clarify" have their own branch here; a recurring, resource or
// fund intent from a picture goes to analyse.
QCoro::Task<void> ChatReplyDispatch::dispatchPhoto(ChatExchange& exchange, TransactionDataMultipleApiResponseStruct reply,
                                                   std::optional<qint64> assistantId, QString url) {
    QPointer<ChatSender> self = &sender_;
    const QString intent = reply.intent();
    if (intent == u"add_transaction" || intent == u"edit_transaction" || intent == u"delete_transaction") {
        // The address is passed twice: as the message, since a picture has no text, and as the
        // entry's image.
        co_await carryOutEntry(exchange, assistantId, reply, url, TransactionAction::InputSource::image, url);
        if (!self) co_return;
        // Reached after a failed save as well, so the picture state does not stay busy and the
        // view is asked to fetch either way.
        sender_.picture()->reset();
        emit sender_.fetchWanted();
        if (intent == u"add_transaction" && !sender_.entries()->lastFailed()) {
            co_await rateMyApp();
            if (self) co_await sender_.updateStreak();
        }
        co_return;
    }
    if (intent == u"clarify") {
        co_await sender_.clarify(exchange, assistantId, reply.message());
    } else {
        // Every other intent of a picture is for the analysis agent; the picture is
        // the user's message.
        co_await sender_.analyse(assistantId, url, &exchange);
    }
    if (!self) co_return;
    sender_.picture()->reset();
    emit sender_.fetchWanted();
    // A picture that only led to a question does not count for the streak; an analysed one does.
    if (intent != u"clarify") co_await sender_.updateStreak();
}
