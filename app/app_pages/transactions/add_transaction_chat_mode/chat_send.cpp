// The typed send road of the chat page (and the greeting of an empty chat), the parse
// call with the page's context, and the dispatch of the parser's reply.
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/chat_strings.h"
#include "l10n/transactions_strings.h"
#include "repositories/chat_history_repository.h"
#include "services/app_review/rate_my_app.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/transaction_action/chat_reply_route.h"
#include "services/transaction_action/parser_request_texts.h"

using ChatPageTags::kTag;

// Sorts a copy, so the page's own order stays as it is. The times are compared as text, which
// gives time order as long as they share one format: "09:00" comes before "10:00". A row without a
// time compares as empty and goes first, and rows with equal times keep their order.
QJsonArray AddTransactionChatModeWidgetState::_parserChatHistory() const {
    QList<ChatHistoryWithInputViewRow> ordered = chatRows;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.data().value(QStringLiteral("created_at")).toString() < b.data().value(QStringLiteral("created_at")).toString();
    });
    return ParserRequestTexts::listOfSupabaseChatToJSON(ordered);
}

ChatRequestContext AddTransactionChatModeWidgetState::_requestContext() const {
    std::optional<QJsonObject> profile;
    // Before the profile has loaded the context is built without one, so callers need not wait for
    // it.
    if (!loads_->profileRows.isEmpty()) profile = loads_->profileRows.first().data();
    return ChatRequestContext::ofChatPage(requestDate(), loads_->categorisationRules, profile);
}

// The snapshot and the request context are taken at this moment, so later changes on the page are
// not meant to reach a send under way. The page is the parent, but the senders delete the exchange
// as soon as they are done. Its two signals feed the local overlay, so rows it writes can show
// before the next fetch.
ChatExchange* AddTransactionChatModeWidgetState::newExchange() {
    auto* exchange = new ChatExchange(ChatSnapshot::ofAppState(loads_->subcategories), _requestContext(), this);
    connect(exchange, &ChatExchange::rowShown, this,
            [this](qint64 id, const QJsonObject& columns) { _showChatRowNow(id, columns); });
    connect(exchange, &ChatExchange::rowForgotten, this, [this](qint64 id) { _forgetChatRow(id); });
    return exchange;
}

// Gives an exchange only once the page's lists belong to the current wallet. It first waits for
// reloads under way, then reloads if the wallet still differs: with wallet 7 loaded and wallet 9
// chosen, the lists of 9 are loaded before the snapshot is taken. The result is null when the page
// has gone, so callers must check it.
QCoro::Task<ChatExchange*> AddTransactionChatModeWidgetState::newExchangeForSend() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    while (self && walletReloads_ > 0) co_await delayMs(20);
    if (self && FFAppState::instance().currentWalletId() != loadedWalletId_) co_await reloadForWallet();
    co_return self ? newExchange() : nullptr;
}

QCoro::Task<void> AddTransactionChatModeWidgetState::postGreetingIfEmpty() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QPointer<ChatExchange> exchange = newExchange();
    const auto end = qScopeGuard([exchange] {
        if (exchange) exchange->deleteLater();
    });
    const bool empty = co_await exchange->chatIsEmpty();
    // A chat that already has rows gets no greeting, and nothing has been written yet at this
    // point.
    if (!self || !empty) co_return;
    // The row is written first without a message; the page then shows itself as sending for the
    // delay, and the greeting fills that same row.
    const ChatHistoryRow row = co_await exchange->writeRow(QStringLiteral("assistant"), std::nullopt);
    if (!self) co_return;
    setSending(true);
    try {
        co_await delayMs(timings.greetingDelayMs);
        if (!self) co_return;
        co_await exchange->writeAnswer(row.id(), ChatStrings::greeting());
    } catch (...) {
        // The sending state must be taken back on failure too, or the page would go on refusing
        // messages.
        if (self) setSending(false);
        throw;
    }
    setSending(false);
}

// Ends the wait in _maybeAutoSubmitPrefill(), which does not send before this flag is set.
void AddTransactionChatModeWidgetState::bindSendAction() { sendActionBound_ = true; }

// Runs the send as a background task; a failure that sendTypedMessage() throws again ends up
// there, under the page's tag.
void AddTransactionChatModeWidgetState::send() { startTask(sendTypedMessage(), kTag); }

// Holds only while the send runs, because sendingPrefill_ is cleared when the prefilled message
// has been sent.
TransactionAction::InputSource AddTransactionChatModeWidgetState::_textInputSource() const {
    if (!sendingPrefill_) return TransactionAction::InputSource::text;
    return _prefillIsNotification() ? TransactionAction::InputSource::notification : TransactionAction::InputSource::siri;
}

// The common end of a send. It clears the text being sent, so a caller that still needs that text
// must read it first.
void AddTransactionChatModeWidgetState::endSend() {
    sendInFlight_ = false;
    sendingMessage_.reset();
    emit sendingChanged();
    // A voice send ends here too: the bar leaves voice mode.
    if (voice_->stage() != ChatVoiceRecordingState::VoiceStage::None) voice_->reset();
    // What the send wrote is read back.
    requestChatFetch();
}

void AddTransactionChatModeWidgetState::giveBackMessage(const QString& notice) {
    // Read before endSend(), which clears it.
    const QString text = sendingMessage();
    endSend();
    // Only an empty field is filled, so something typed during the send is not overwritten.
    if (messageText_.isEmpty()) setMessageText(text);
    showAppSnackBar(notice);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::sendTypedMessage() {
    // A second send while one is running is dropped before it changes any state.
    if (isSending()) co_return;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    setSending(true);
    if (const std::optional<QString> error = _textControllerValidator(messageText_)) {
        messageError_ = *error;
        emit messageChanged();
        setSending(false);
        co_return;
    }
    // The text moves from the field to sendingMessage_, so the field is free for the next message
    // while this one can still be given back.
    sendingMessage_ = messageText_;
    emit sendingChanged();
    setMessageText(QString());
    // Clears the last send's placeholder, so an early failure here is not answered in an old row.
    assistantRow_.reset();

    // Must come before the plain offline check: queueing also requires being offline, so in the
    // other order no message would reach the queue. queueTypedMessage() ends the send itself.
    if (_shouldQueueOffline()) {
        co_await queueTypedMessage(sendingMessage());
        co_return;
    }
    if (_isOffline()) {
        giveBackMessage(FFLocalizations::of().getText(QStringLiteral("er4f237b")));  // "You're offline. ..."
        co_return;
    }

    // Every way out ends the send; a failure also answers in the placeholder.
    std::exception_ptr failure;
    QPointer<ChatExchange> exchange;
    const auto end = qScopeGuard([&exchange] {
        if (exchange) exchange->deleteLater();
    });
    try {
        exchange = co_await newExchangeForSend();
        if (exchange) co_await runTypedSend(*exchange);
    } catch (...) {
        // Kept for later, since a catch handler can't co_await the answer.
        failure = std::current_exception();
    }
    // When the page has gone, a failure is passed on without touching any member.
    if (!failure || !self) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    // There is a row to answer only if the placeholder was written before the failure. The send is
    // then ended before the failure is thrown on to the caller.
    if (assistantRow_ && exchange) co_await exchange->writeFailureAnswer(assistantRow_->id());
    if (self) endSend();
    std::rethrow_exception(failure);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::runTypedSend(ChatExchange& exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QString message = sendingMessage();
    // The history as it stood when the message was sent, before its own rows.
    const QJsonArray history = _parserChatHistory();
    // A named function, not a temporary: g++ 12 destroys a lambda temporary handed to a
    // coroutine twice.
    const std::function<void(const ChatHistoryRow&)> placeholderStands = [self](const ChatHistoryRow& placeholder) {
        // Stored as soon as the placeholder exists and not when sendTyped() returns, so that
        // sendTypedMessage() can answer in it if the parse throws.
        if (self) self->assistantRow_ = placeholder;
    };
    const ChatExchange::TypedSend sent = co_await exchange.sendTyped(message, history, timings.rowInsertLimitMs,
                                                                     timings.parseLimitMs, placeholderStands);
    if (!self) co_return;
    switch (sent.outcome) {
    case ChatExchange::TypedSend::Outcome::Abandoned:
        co_return;
    case ChatExchange::TypedSend::Outcome::Unsent:
        // The seed of the attempted send goes along as the key, so a message that is queued keeps
        // the key of its first attempt.
        co_await keepUnsentMessage(exchange, message, sent.seed, sent.failure);
        co_return;
    case ChatExchange::TypedSend::Outcome::PlaceholderTimedOut:
        giveBackMessage(ChatStrings::aiTimeout());
        co_return;
    case ChatExchange::TypedSend::Outcome::Parsed:
        break;
    }
    // The placeholder, and below it the user's row, are read without a check: the Parsed outcome
    // must come with both.
    const std::optional<qint64> assistantId = sent.placeholder->id();
    // Checked before the reply, because a timeout is answered in the placeholder and must not fall
    // through to the manual form.
    if (sent.parse.timedOut()) {
        co_await _finishTimedOutSend(exchange, assistantId, ChatStrings::aiTimeout());
        co_return;
    }
    if (sent.parse.reply) {
        co_await dispatchReply(exchange, *sent.parse.reply, sent.userRow->id());
        co_return;
    }
    // Not a parse record, a failed call or another status: the placeholder goes and
    // the user is offered the manual form.
    setSending(false);
    co_await exchange.removeRow(assistantId);
    if (!self) co_return;
    // Forgotten once the row is removed, so a failure in the dialog is not answered in a row that
    // no longer exists.
    assistantRow_.reset();
    co_await showManualEntryDialog();
    if (self) endSend();
}

// Decides whether a message whose row was not written waits in the queue or returns to the field.
// A null failure stands for a timeout.
QCoro::Task<void> AddTransactionChatModeWidgetState::keepUnsentMessage(ChatExchange& exchange, QString message,
                                                                       QString key, std::exception_ptr failure) {
    if (failure) {
        try {
            // An exception_ptr can't be read directly; throwing it again gives access to its text,
            // and the second handler takes what is not a std::exception.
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
    if (unanswered && PendingChatParseService::isEnabled()) {
        co_await queueTypedMessage(message, key, &exchange);
        co_return;
    }
    // Reached after a refusal, or when queueing is disabled. The notice follows the cause: a
    // timeout, a failure without an answer, or a refusal.
    if (!failure) {
        giveBackMessage(ChatStrings::aiTimeout());
    } else {
        giveBackMessage(unanswered ? FFLocalizations::of().getText(QStringLiteral("er4f237b"))  // "You're offline. ..."
                                   : ChatStrings::transactionSaveFailed());
    }
}

QStringList AddTransactionChatModeWidgetState::_parserCategoryList(const QList<CategoryDataStruct>& categories) const {
    return ParserRequestTexts::parserCategoryList(categories, loads_->subcategories);
}

// Without a prompt the default text is shown. Dismissing the dialog, or having no router, ends it
// without opening the form.
QCoro::Task<void> AddTransactionChatModeWidgetState::showManualEntryDialog(std::optional<QString> prompt) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    ConfirmDialogOptions options;
    options.cancelText = TransactionStrings::dismiss();
    const QString text = prompt.value_or(ChatStrings::manualEntryPrompt());
    const bool manual = co_await showAppConfirmDialog(ChatStrings::manualEntry(), text, options);
    if (!self || !manual) co_return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    AppRouter::Query query;
    const auto& expense = FFAppState::instance().categoryListExpense();
    // The form opens with the first expense category chosen; with an empty list, or a category
    // that can't be serialized, the parameter is left out.
    if (!expense.isEmpty()) {
        if (const auto text = serializeParam(expense.first(), ParamType::DataStruct))
            query.append({QStringLiteral("category"), *text});
    }
    router->pushNamed(QStringLiteral("AddTransactionManual"), query);
}

// A caller may pass its own road, meaning the row, message and source to use; without one the
// reply is treated as that of a typed message.
QCoro::Task<void> AddTransactionChatModeWidgetState::dispatchReply(ChatExchange& exchange,
                                                                   TransactionDataMultipleApiResponseStruct reply,
                                                                   std::optional<qint64> userRowId,
                                                                   std::optional<ReplyRoad> road) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    if (!road) {
        // Built before anything below calls endSend(), which clears the message that is read here.
        ReplyRoad typed;
        if (assistantRow_) typed.assistantId = assistantRow_->id();
        typed.message = sendingMessage();
        typed.source = _textInputSource();
        road = typed;
    }
    const std::optional<qint64> assistantId = road->assistantId;
    const QString intent = reply.intent();
    switch (chatReplyRoute(intent)) {
    case ChatReplyRoute::CarryOutEntry:
        co_await handleTransactionAction(exchange, assistantId, reply, road->message, road->source);
        if (!self) co_return;
        // The send ends before the rating prompt and the streak, so the user can already write
        // again while those run.
        endSend();
        startTask(refreshBudgetStatus(), kTag);
        if (intent == u"add_transaction" && !entries_->lastFailed()) {
            co_await rateMyApp();
            if (self) co_await handleStreakUpdateIfNeeded();
        }
        // Returns instead of breaking, because the send has already been ended here and the shared
        // ending below would end it again.
        co_return;
    case ChatReplyRoute::OpenRecurring:
        co_await steering_->openRecurring(exchange, assistantId, userRowId);
        break;
    case ChatReplyRoute::Clarify:
        co_await _persistClarifyReply(exchange, assistantId, reply.message());
        break;
    case ChatReplyRoute::Analyse:
        co_await _runAnalyseViaDovraAgent(assistantId, road->message, &exchange);
        break;
    case ChatReplyRoute::CreateResource:
        co_await steering_->createResource(&exchange, assistantId, reply.resourceType(), userRowId);
        break;
    case ChatReplyRoute::MoveFund:
        co_await steering_->moveFund(&exchange, assistantId, reply.moveFundType(), userRowId);
        break;
    case ChatReplyRoute::Answer:
        co_await exchange.writeAnswer(assistantId, reply.message());
        break;
    }
    // The other routes share this ending: the send is closed first, then the streak is updated.
    if (!self) co_return;
    endSend();
    co_await handleStreakUpdateIfNeeded();
}
