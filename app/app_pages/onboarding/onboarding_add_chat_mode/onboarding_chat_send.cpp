// A send of the tutorial, typed, spoken or pictured: the user's row and the assistant's
// placeholder, the parse request, and what the reply does (entries logged, edited or
// deleted, the assistant's answer, the step's script). Every way out of a send clears
// its progress state.
#include <QPointer>
#include <QScopeGuard>

#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_add_chat_mode_widget_state.h"
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_reply_entries.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_strings.h"
#include "l10n/onboarding_entry_strings.h"
#include "l10n/transactions_strings.h"
#include "platform/build_settings/build_settings.h"
#include "services/transaction_action/parser_request_texts.h"

namespace {

const QString kTag = QStringLiteral("[OnboardingChat]");

// The switch has no default, so a compiler can warn when a new kind is added. Text breaks out to
// the final return.
TransactionAction::InputSource inputSource(OnboardingTutorial::InputKind kind) {
    switch (kind) {
    case OnboardingTutorial::InputKind::Voice: return TransactionAction::InputSource::voice;
    case OnboardingTutorial::InputKind::Picture: return TransactionAction::InputSource::image;
    case OnboardingTutorial::InputKind::Text: break;
    }
    return TransactionAction::InputSource::text;
}

// These intents go to carryOutEntries. Any other, the empty string included, is treated as a plain
// answer.
bool isEntryIntent(const QString& intent) {
    return intent == u"add_transaction" || intent == u"edit_transaction" || intent == u"delete_transaction";
}

}  // namespace

QCoro::QmlTask OnboardingAddChatModeWidgetState::send() { return sendTypedMessage(); }

// The typed send: checks the text, takes it out of the field, then leaves the rest to
// writeRowsAndParse. isSending_ is set before the first co_await, so a second Enter meanwhile does
// nothing.
QCoro::Task<void> OnboardingAddChatModeWidgetState::sendTypedMessage() {
    if (isSending_) co_return;
    // Trimming serves the emptiness test only. A message of spaces is refused, while "  lunch 5 "
    // is sent with its spaces.
    if (messageText_.trimmed().isEmpty()) {
        validationError_ = FFLocalizations::of().getText(QStringLiteral("lohxfs8i"));  // Message should not be empty.
        emit messageChanged();
        co_return;
    }
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    SendContext context;
    context.kind = InputKind::Text;
    // Copied before the field is cleared below. Otherwise the row and the parse would get an empty
    // text.
    context.message = messageText_;
    setSending(true);
    setTyping(true);
    messageText_.clear();
    emit messageChanged();
    try {
        co_await writeRowsAndParse(context);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("typed send ended: ") + QString::fromUtf8(e.what()));
    }
    // Also reached when handleParseReply has already ended the send after a failed parse; the
    // second call finds the same states to clear.
    if (self) endSend(InputKind::Text);
}

// The shared road of all three input kinds. Callers set their own progress state first and catch
// what is thrown here. The context is taken by value, so it lives in this coroutine's frame across
// the awaits.
QCoro::Task<void> OnboardingAddChatModeWidgetState::writeRowsAndParse(SendContext context) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    context.exchange = newExchange();
    // The exchange must outlive the parse and the handling of its reply, so it is released only
    // when this coroutine ends, by whatever exit.
    const auto end = qScopeGuard([exchange = context.exchange] {
        if (exchange) exchange->deleteLater();
    });
    ChatExchange& exchange = *context.exchange;
    co_await insertChatRow(exchange, QStringLiteral("user"), context.message);
    if (!self) co_return;
    // Comes after the user's row, so the answer follows the question in the chat. The id is empty
    // when the write failed, and the send goes on with it.
    context.placeholderId = co_await insertChatRow(exchange, QStringLiteral("assistant"), std::nullopt);
    if (!self) co_return;
    // chatRows_ is newest first and the parser's history is built oldest first: rows 9, 8, 7
    // become 7, 8, 9. It is copied after both inserts because each reads the chat again.
    QList<ChatHistoryWithInputViewRow> oldestFirst(chatRows_.crbegin(), chatRows_.crend());
    const QJsonArray history = ParserRequestTexts::listOfSupabaseChatToJSON(oldestFirst);
    // Named before the co_await: this compiler destroys a conditional's copy made inside
    // a co_await expression twice, and the message's text with it.
    const bool picture = context.kind == InputKind::Picture;
    // For a picture, message holds the address for the user's row, so the content is left empty
    // and the address travels as imageUrl. For text and voice it is the other way round.
    const QString content = picture ? QString() : context.message;
    const QString imageUrl = picture ? context.imageUrl : QString();
    const QString imageRuleMode = picture ? QStringLiteral("seperate") : QString();
    ChatParse parse = co_await exchange.parse(history, content, imageUrl, imageRuleMode, timings.parseLimitMs);
    if (self) co_await handleParseReply(context, std::move(parse));
}

// Sorts the reply into three roads: a failed request removes the placeholder and shows a dialog,
// an entry intent goes to carryOutEntries, and anything else fills the placeholder with the
// answer.
QCoro::Task<void> OnboardingAddChatModeWidgetState::handleParseReply(SendContext context, ChatParse parse) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    if (!parse.response.succeeded()) {
        // The user's row stays; the placeholder goes and the user is told.
        endSend(context.kind);
        co_await context.exchange->removeRow(context.placeholderId);
        if (!self) co_return;
        co_await reloadChat();
        if (!self) co_return;
        // Only a typed send reads a 403 here as a blocked region. A voice note has its own 403
        // check on the transcription.
        co_await showFailureDialog(context.kind == InputKind::Text && parse.response.statusCode == 403);
        co_return;
    }
    const QString intent = parse.reply ? parse.reply->intent() : QString();
    if (parse.reply && isEntryIntent(intent)) {
        const bool carriedOut = co_await carryOutEntries(context, *parse.reply);
        // On false the failure handling is already done. Edits and deletes stop here too, so only
        // a successful add plays a script and advances the tutorial.
        if (!self || !carriedOut || intent != u"add_transaction") co_return;
        HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
        // One of the three runs. context is this coroutine's own copy, so its kind can still be
        // read if the page went away during a script.
        if (context.kind == InputKind::Text) co_await playTextStepScript();
        if (context.kind == InputKind::Voice) co_await playVoiceCompletionScript();
        if (context.kind == InputKind::Picture) co_await playPictureCompletionScript();
        co_return;
    }
    // Any other intent: the assistant's answer, if the reply has one.
    if (parse.reply) co_await writeMessage(*context.exchange, context.placeholderId, parse.reply->message());
}

bool OnboardingAddChatModeWidgetState::isDisplayedEntry(qint64 transactionId) const {
    // Rows without a linked transaction are passed over. Only what chatRows_ holds now counts, so
    // an older entry outside the displayed chat is not found.
    for (const ChatHistoryWithInputViewRow& row : chatRows_)
        if (row.transactionId() && *row.transactionId() == transactionId) return true;
    return false;
}

QCoro::Task<bool> OnboardingAddChatModeWidgetState::carryOutEntries(const SendContext& context,
                                                                    TransactionDataMultipleApiResponseStruct reply) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const QString intent = reply.intent();
    ChatExchange& exchange = *context.exchange;
    const QList<CategoryDataStruct> categories = exchange.snapshot().categories();
    // The parser's id is outside input: only an entry this chat shows may change.
    const qint64 named = reply.editTransactionId();
    // With entries 40 and 41 displayed, an edit naming 42 gets the not-found text and returns
    // false. An id of 0 or less names nothing and goes on to save.
    if (intent != u"add_transaction" && named > 0 && !isDisplayedEntry(named)) {
        co_await writeMessage(exchange, context.placeholderId, ChatStrings::entryNotFound());
        co_return false;
    }
    ChatExchange::Save save;
    // Only an add is filtered, against the exchange's categories and today's date. Edits and
    // deletes pass the reply on unchanged.
    save.reply = intent == u"add_transaction" ? OnboardingReplyEntries::loggable(reply, categories, Clock::instance().today())
                                              : reply;
    save.message = context.message;
    save.source = inputSource(context.kind);
    save.assistantRowId = context.placeholderId;
    if (context.kind == InputKind::Picture) save.imageUrl = context.imageUrl;
    save.uncategorisedInShownLanguageOnly = true;
    auto sheet = [](InputRow row, QString type) { return UncategorisedSheetPresenter::instance().open(row, type); };
    // The handlers only choose the text, since C++ does not allow co_await inside a catch block.
    // The message is written after the try.
    QString failure;
    try {
        const ChatActionOutcome outcome = co_await exchange.save(std::move(save), sheet);
        if (!self) co_return false;
        // An edit that named nothing changed nothing: the answer still shows.
        if (intent == u"edit_transaction" && !outcome.edited)
            co_await writeMessage(exchange, context.placeholderId, reply.message());
        if (intent == u"edit_transaction") HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
        // Brings chatRows_ up to date with the save, which isDisplayedEntry relies on when a later
        // reply names an entry.
        if (self) co_await reloadChat();
        co_return true;
    } catch (const EntryNotFoundError& e) {
        // This handler stands before the general one so that a refused entry keeps its own text
        // instead of the save-failed one.
        logLine(kTag, QStringLiteral("entry refused: ") + QString::fromUtf8(e.what()));
        failure = ChatStrings::entryNotFound();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("entries not saved: ") + QString::fromUtf8(e.what()));
        failure = ChatStrings::transactionSaveFailed();
    }
    if (self) co_await writeMessage(exchange, context.placeholderId, failure);
    co_return false;
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::showFailureDialog(bool blockedRegion) {
    const QString email = BuildSettings::instance().supportEmail;
    const QString text = blockedRegion ? OnboardingEntryStrings::locationBlocked(email)
                                       : OnboardingEntryStrings::serverIssues(email);
    co_await showAppNoticeDialog(QString(), text, TransactionStrings::dismiss());
}

// Typing ends for every kind, the rest only for the kind that was sent, so ending a voice note
// leaves the send button and picture state alone. Calling it twice is allowed for.
void OnboardingAddChatModeWidgetState::endSend(InputKind kind) {
    setTyping(false);
    if (kind == InputKind::Text) setSending(false);
    if (kind == InputKind::Voice) voice_->reset();
    if (kind == InputKind::Picture) {
        setAnalysing(false);
        picture_->reset();
    }
}
