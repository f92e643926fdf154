#include "component/chat/chat_exchange/chat_typed_send.h"

#include <QPointer>
#include <QScopeGuard>
#include <functional>

#include "component/chat/chat_exchange/chat_reply_dispatch.h"
#include "component/chat/chat_exchange/chat_send_tag.h"
#include "component/chat/chat_exchange/chat_sender.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/log.h"
#include "l10n/chat_strings.h"
#include "repositories/chat_history_repository.h"

using ChatSendTag::kTag;

std::optional<QString> ChatTypedSend::validate(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("awgolji8"));  // "Message should not be empty."
    return std::nullopt;
}

QCoro::Task<void> ChatTypedSend::send(QString text, TransactionAction::InputSource source) {
    if (sender_.isSending()) co_return;
    QPointer<ChatSender> self = &sender_;
    sender_.setSending(true);
    if (const std::optional<QString> error = validate(text)) {
        emit sender_.messageRefused(*error);
        sender_.setSending(false);
        co_return;
    }
    sender_.setSendingMessage(text);
    emit sender_.messageTaken();
    sender_.setAssistantRow(std::nullopt);

    if (sender_.shouldQueueOffline()) {
        co_await queue(sender_.sendingMessage());
        co_return;
    }
    if (sender_.isOffline()) {
        sender_.giveBackMessage(FFLocalizations::of().getText(QStringLiteral("er4f237b")));  // "You're offline. ..."
        co_return;
    }

    // Every way out ends the send; a failure also answers in the placeholder.
    std::exception_ptr failure;
    QPointer<ChatExchange> exchange;
    const auto end = qScopeGuard([&exchange] {
        if (exchange) exchange->deleteLater();
    });
    try {
        exchange = co_await sender_.newExchangeForSend();
        if (exchange) co_await run(*exchange, source);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !self) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    if (sender_.assistantRow() && exchange) co_await exchange->writeFailureAnswer(sender_.assistantRow()->id());
    if (self) sender_.endSend();
    std::rethrow_exception(failure);
}

QCoro::Task<void> ChatTypedSend::run(ChatExchange& exchange, TransactionAction::InputSource source) {
    QPointer<ChatSender> self = &sender_;
    const QString message = sender_.sendingMessage();
    // The history as it stood when the message was sent, before its own rows.
    const QJsonArray history = sender_.parserHistory();
    // A named function, not a temporary: g++ 12 destroys a lambda temporary handed to a
    // coroutine twice.
    const std::function<void(const ChatHistoryRow&)> placeholderStands = [self](const ChatHistoryRow& placeholder) {
        if (self) self->setAssistantRow(placeholder);
    };
    const ChatTimings& timings = sender_.timings();
    const ChatExchange::TypedSend sent = co_await exchange.sendTyped(message, history, timings.rowInsertLimitMs,
                                                                     timings.parseLimitMs, placeholderStands);
    if (!self) co_return;
    switch (sent.outcome) {
    case ChatExchange::TypedSend::Outcome::Abandoned:
        co_return;
    case ChatExchange::TypedSend::Outcome::Unsent:
        co_await keepUnsent(exchange, message, sent.seed, sent.failure);
        co_return;
    case ChatExchange::TypedSend::Outcome::PlaceholderTimedOut:
        sender_.giveBackMessage(ChatStrings::aiTimeout());
        co_return;
    case ChatExchange::TypedSend::Outcome::Parsed:
        break;
    }
    const std::optional<qint64> assistantId = sent.placeholder->id();
    if (sent.parse.timedOut()) {
        co_await sender_.finishTimedOut(exchange, assistantId, ChatStrings::aiTimeout());
        co_return;
    }
    if (sent.parse.reply) {
        ChatReplyDispatch::Road road;
        if (sender_.assistantRow()) road.assistantId = sender_.assistantRow()->id();
        road.message = sender_.sendingMessage();
        road.source = source;
        co_await sender_.dispatch().dispatch(exchange, *sent.parse.reply, sent.userRow->id(), road);
        co_return;
    }
    // Not a parse record, a failed call or another status: the placeholder goes and
    // the user is offered the manual form.
    sender_.setSending(false);
    co_await exchange.removeRow(assistantId);
    if (!self) co_return;
    sender_.setAssistantRow(std::nullopt);
    co_await sender_.offerManualEntry();
    if (self) sender_.endSend();
}

QCoro::Task<void> ChatTypedSend::queue(QString text, QString key, ChatExchange* exchange) {
    QPointer<ChatSender> self = &sender_;
    const bool queued = co_await sender_.queue()->queueText(text, key, exchange);
    if (!self) co_return;
    sender_.endSend();
    if (queued) co_return;
    // Nothing is lost: the text stays in the field with the reason.
    emit sender_.messageGivenBack(text);
    emit sender_.messageRefused(ChatStrings::notQueued());
}

QCoro::Task<void> ChatTypedSend::keepUnsent(ChatExchange& exchange, QString message, QString key,
                                            std::exception_ptr failure) {
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("typed message not sent: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            logLine(kTag, QStringLiteral("typed message not sent"));
        }
    }
    // Without a failure the row ran out of time; a failure that got no answer is as good
    // as being offline: the message waits. A refusal is an answer: queued, the message
    // would be written again; it goes back to its writer.
    const bool unanswered = !failure || ChatHistoryRepository::failureGotNoAnswer(failure);
    if (unanswered && ChatOfflineQueue::enabled()) {
        co_await queue(message, key, &exchange);
        co_return;
    }
    if (!failure) {
        sender_.giveBackMessage(ChatStrings::aiTimeout());
    } else {
        sender_.giveBackMessage(unanswered ? FFLocalizations::of().getText(QStringLiteral("er4f237b"))  // "You're offline. ..."
                                           : ChatStrings::transactionSaveFailed());
    }
}
