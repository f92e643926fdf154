/*
 * Ties the parts of the chat's send pipeline together and holds the state they share. Each send
 * road asks for an exchange, works through it, and finishes in one of the ending methods, which
 * clear the in-flight state and ask the view to read its rows again. Signals of the helper objects
 * are passed on as this object's own, so the view listens in one place. The methods are
 * coroutines, and this object can be destroyed while one is suspended, which is why they hold a
 * QPointer to it and test it after a wait before touching members.
 */
#include "component/chat/chat_exchange/chat_sender.h"

#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

#include "app_state.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "component/rewards/rewards_feature.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "l10n/chat_strings.h"
#include "l10n/transactions_strings.h"
#include "services/dovra_island/dovra_island_service.h"
#include "services/transaction_action/parser_request_texts.h"

// The four helper objects are Qt children and go with this object, while the dispatch and the
// three roads are owned by unique pointers and keep a reference back to it. The timings are held
// by reference and the two input states by plain pointer, so the caller must keep all three alive
// as long as the sender. The lambdas read the host through this object when called, so they see
// its current answers.
ChatSender::ChatSender(ChatSendHost host, const ChatTimings& timings, ChatVoiceRecordingState* voice,
                       ChatPicturePickState* picture, QObject* parent)
    : QObject(parent),
      host_(std::move(host)),
      timings_(timings),
      voice_(voice),
      picture_(picture),
      entries_(new ChatEntryReplies(this)),
      agent_(new ChatAgentAnswers(this)),
      steering_(new ChatSteeringReplies([this] { return newExchange(); }, [this] { return host_.wallets(); }, this)),
      queue_(new ChatOfflineQueue([this] { return pendingContextNow(); }, [this] { return parserHistory(); }, this)),
      dispatch_(std::make_unique<ChatReplyDispatch>(*this)),
      typedSend_(std::make_unique<ChatTypedSend>(*this)),
      voiceSend_(std::make_unique<ChatVoiceSend>(*this)),
      photoSend_(std::make_unique<ChatPhotoSend>(*this)) {
    connect(entries_, &ChatEntryReplies::lastFailedChanged, this, &ChatSender::sendingChanged);
    // isSending() counts the agent's runs too, so a change in their number has to be announced
    // like a change of the flag here.
    connect(agent_, &ChatAgentAnswers::runsChanged, this, &ChatSender::sendingChanged);
    connect(agent_, &ChatAgentAnswers::rowMessageSet, this, &ChatSender::rowMessageSet);
    connect(agent_, &ChatAgentAnswers::answerStored, this, &ChatSender::rowShown);
    connect(steering_, &ChatSteeringReplies::rowsLeftMemory, this, &ChatSender::rowsLeftMemory);
    connect(steering_, &ChatSteeringReplies::rowMessageSet, this, &ChatSender::rowMessageSet);
    connect(steering_, &ChatSteeringReplies::rowsChanged, this, &ChatSender::rowsChanged);
    connect(steering_, &ChatSteeringReplies::cardUnread, this, &ChatSender::fetchWanted);
}

ChatSender::~ChatSender() = default;

bool ChatSender::shouldQueueOffline() const { return isOffline() && ChatOfflineQueue::enabled(); }

QJsonArray ChatSender::parserHistory() const {
    QList<ChatHistoryWithInputViewRow> ordered = host_.shownRows();
    // The times are compared as strings, which gives time order as long as they share one format:
    // "2024-05-01T09:00" sorts before "2024-05-01T10:00". A row without the column yields an empty
    // string and goes first. The stable sort leaves rows with equal times in the host's order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.data().value(QStringLiteral("created_at")).toString() < b.data().value(QStringLiteral("created_at")).toString();
    });
    return ParserRequestTexts::listOfSupabaseChatToJSON(ordered);
}

PendingChatContext ChatSender::pendingContextNow() const {
    return host_.requestContext().pendingContext(ChatSnapshot::ofAppState(host_.subcategories()), parserHistory());
}

ChatExchange* ChatSender::newExchange() {
    // The exchange is a child of this object, so one that its road does not delete still goes with
    // the sender.
    auto* exchange = new ChatExchange(ChatSnapshot::ofAppState(host_.subcategories()), host_.requestContext(), this);
    connect(exchange, &ChatExchange::rowShown, this, &ChatSender::rowShown);
    connect(exchange, &ChatExchange::rowForgotten, this, &ChatSender::rowForgotten);
    return exchange;
}

QCoro::Task<ChatExchange*> ChatSender::newExchangeForSend() {
    // The wait can outlast the page, so the caller has to test the result for null before using
    // it.
    QPointer<ChatSender> self = this;
    co_await host_.walletListsLoaded();
    co_return self ? newExchange() : nullptr;
}

void ChatSender::setSending(bool sending) {
    if (sendInFlight_ == sending) return;
    sendInFlight_ = sending;
    emit sendingChanged();
}

// Unlike setSending, this announces every call, even one that sets the same message again.
void ChatSender::setSendingMessage(std::optional<QString> message) {
    sendingMessage_ = std::move(message);
    emit sendingChanged();
}

// The state is cleared before the first signal, so a slot that asks isSendInFlight() already gets
// false. isSending() can still be true afterwards, because agent runs are counted apart and are
// not ended here.
void ChatSender::endSend() {
    sendInFlight_ = false;
    sendingMessage_.reset();
    emit sendingChanged();
    // A voice send ends here too: the bar leaves voice mode.
    if (voice_->stage() != ChatVoiceRecordingState::VoiceStage::None) voice_->reset();
    // What the send wrote is read back.
    emit fetchWanted();
}

void ChatSender::giveBackMessage(const QString& notice) {
    // The text has to be copied before endSend() clears it. Read afterwards, the message handed
    // back would be empty.
    const QString text = sendingMessage();
    endSend();
    emit messageGivenBack(text);
    showAppSnackBar(notice);
}

QCoro::Task<void> ChatSender::sendTyped(QString text, TransactionAction::InputSource source) {
    co_await typedSend_->send(std::move(text), source);
}

QCoro::Task<void> ChatSender::stopAndSendVoice() { co_await voiceSend_->stopAndSend(); }

QCoro::Task<void> ChatSender::sendPhoto() { co_await photoSend_->send(); }

QCoro::Task<void> ChatSender::postGreetingIfEmpty() {
    QPointer<ChatSender> self = this;
    QPointer<ChatExchange> exchange = newExchange();
    // The guard deletes the exchange on each way out, early return or exception. It holds a
    // QPointer because the exchange is a child of the sender and may already be gone with it.
    const auto end = qScopeGuard([exchange] {
        if (exchange) exchange->deleteLater();
    });
    const bool empty = co_await exchange->chatIsEmpty();
    if (!self || !empty) co_return;
    // The row is written without a message first and stands as a placeholder during the delay. The
    // greeting is then written into this same row by its id.
    const ChatHistoryRow row = co_await exchange->writeRow(QStringLiteral("assistant"), std::nullopt);
    if (!self) co_return;
    setSending(true);
    // If the delay or the write throws, the flag is cleared before the exception goes on.
    // Otherwise the chat would stay marked as sending.
    try {
        co_await delayMs(timings_.greetingDelayMs);
        if (!self) co_return;
        co_await exchange->writeAnswer(row.id(), ChatStrings::greeting());
    } catch (...) {
        if (self) setSending(false);
        throw;
    }
    setSending(false);
}

// Gathers all the agent needs before the wait, so the exchange is read only up to that point and
// not during the agent's run. A missing question is passed as empty text.
QCoro::Task<void> ChatSender::analyse(std::optional<qint64> assistantRowId, std::optional<QString> question,
                                      ChatExchange* exchange) {
    ChatAgentAnswers::Question asked;
    asked.assistantRowId = assistantRowId;
    asked.text = question.value_or(QString());
    // The send's wallet, or the one shown now for a question asked another way.
    asked.snapshot = exchange ? exchange->snapshot() : ChatSnapshot::ofAppState(host_.subcategories());
    asked.shownRows = host_.shownRows();
    asked.profile = host_.profile();
    asked.idleLimitMs = timings_.agentIdleLimitMs;
    co_await agent_->answer(std::move(asked));
}

QCoro::Task<void> ChatSender::offerManualEntry(std::optional<QString> prompt) {
    QPointer<ChatSender> self = this;
    ConfirmDialogOptions options;
    options.cancelText = TransactionStrings::dismiss();
    const QString text = prompt.value_or(ChatStrings::manualEntryPrompt());
    const bool manual = co_await showAppConfirmDialog(ChatStrings::manualEntry(), text, options);
    if (!self || !manual) co_return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    AppRouter::Query query;
    // The form is opened with the first expense category chosen. With an empty list, or a category
    // that cannot be serialised, the query stays empty and the page opens without one.
    const auto& expense = FFAppState::instance().categoryListExpense();
    if (!expense.isEmpty()) {
        if (const auto text = serializeParam(expense.first(), ParamType::DataStruct))
            query.append({QStringLiteral("category"), *text});
    }
    router->pushNamed(QStringLiteral("AddTransactionManual"), query);
}

// Without a row id there is nowhere to write the text, but the send is ended all the same. The
// exchange is a reference, so the caller must keep it alive until the write is done.
QCoro::Task<void> ChatSender::finishTimedOut(ChatExchange& exchange, std::optional<qint64> id, QString text) {
    QPointer<ChatSender> self = this;
    if (id) co_await exchange.writeAnswer(id, text);
    if (self) endSend();
}

// The shown row gets the text that writeQuestion returned, not the question passed in, so view and
// exchange agree. The send is not ended here; that is left to the caller.
QCoro::Task<void> ChatSender::clarify(ChatExchange& exchange, std::optional<qint64> id, QString question) {
    QPointer<ChatSender> self = this;
    const QString text = co_await exchange.writeQuestion(id, question);
    if (self && id) emit rowMessageSet(*id, text);
}

QCoro::Task<bool> ChatSender::updateStreak() {
    QPointer<ChatSender> self = this;
    StreakContext context = host_.streak();
    // This object's own flag replaces whatever the host put there, so an entry logged later in the
    // same visit is judged with the streak already counted.
    context.streakUpdated = streakUpdatedThisVisit_;
    const bool updated = co_await RewardsFeature::instance().handleStreakUpdate(context);
    if (!self) co_return updated;
    // The flag is set only after a successful update, so a false result lets the next entry try
    // again. The island sync is started without waiting for it, and the caller gets its answer at
    // once.
    if (updated) {
        streakUpdatedThisVisit_ = true;
        startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
    }
    co_return updated;
}
