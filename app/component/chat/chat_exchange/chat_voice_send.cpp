#include "component/chat/chat_exchange/chat_voice_send.h"

#include <QScopeGuard>

#include "backend/api_requests/api_calls.h"
#include "backend/schema/structs/audio_transcription_struct.h"
#include "component/chat/chat_exchange/chat_reply_dispatch.h"
#include "component/chat/chat_exchange/chat_sender.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/chat_media_strings.h"
#include "l10n/chat_strings.h"

QCoro::Task<void> ChatVoiceSend::stopAndSend() {
    QPointer<ChatSender> self = &sender_;
    ChatVoiceRecordingState* voice = sender_.voice();
    const bool recorded = co_await voice->stopRecording();
    if (!self || !recorded) co_return;

    std::exception_ptr failure;
    QPointer<ChatExchange> exchange;
    const auto end = qScopeGuard([&exchange] {
        if (exchange) exchange->deleteLater();
    });
    try {
        co_await run(exchange);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    voice->dropRecordingFile();
    if (!failure) co_return;
    std::optional<qint64> assistantId;
    if (assistantRow_ && voice->stage() == ChatVoiceRecordingState::VoiceStage::SendingTranscript)
        assistantId = assistantRow_->id();
    if (exchange) co_await exchange->answerFailedSend(failure, QStringLiteral("voice"), assistantId);
    // The bar is idle again.
    if (!self) co_return;
    if (sender_.isSendInFlight()) sender_.endSend();
    voice->reset();
}

QCoro::Task<void> ChatVoiceSend::queueNote() {
    QPointer<ChatSender> self = &sender_;
    co_await sender_.queue()->queueVoice(sender_.voice()->recordedAudio(), sender_.host().deviceLanguage());
    if (!self) co_return;
    sender_.voice()->reset();
}

QCoro::Task<void> ChatVoiceSend::run(QPointer<ChatExchange>& exchange) {
    QPointer<ChatSender> self = &sender_;
    ChatVoiceRecordingState* voice = sender_.voice();
    assistantRow_.reset();
    if (sender_.shouldQueueOffline()) {
        co_await queueNote();
        co_return;
    }
    // The note is sent now: it goes into this moment's wallet however long it is heard.
    exchange = co_await sender_.newExchangeForSend();
    if (!self || !exchange) co_return;
    const ApiCallResponse transcription =
        co_await VoiceTranscribeCall::call(voice->recordedAudio(), sender_.host().deviceLanguage());
    if (!self) co_return;
    transcriptionResponse_ = transcription;
    voice->dropRecordingFile();
    if (!transcription.succeeded()) {
        voice->reset();
        if (const std::optional<QString> unheard = VoiceTranscribeCall::notTranscribedMessage(transcription)) {
            // The service took the clip and made no text of it: nothing is wrong with the
            // server, so the user is told its words, as when nothing was heard, and tries again.
            showAppSnackBar(unheard->isEmpty() ? ChatMediaStrings::nothingHeard() : *unheard);
            co_return;
        }
        // Named before the co_await: a conditional's copy inside one is destroyed twice here.
        const QString prompt = transcription.statusCode == 403 ? ChatMediaStrings::aiBlockedInLocation()
                                                               : ChatMediaStrings::serverIssues();
        co_await sender_.offerManualEntry(prompt);
        co_return;
    }
    const std::optional<AudioTranscriptionStruct> heard = AudioTranscriptionStruct::maybeFromMap(transcription.jsonBody);
    const QString text = heard ? heard->text() : QString();
    if (text.trimmed().isEmpty()) {
        // Nothing to parse: the user is told and tries again.
        voice->reset();
        showAppSnackBar(ChatMediaStrings::nothingHeard());
        co_return;
    }
    voice->showTranscript(text);
    sender_.setSending(true);

    const QJsonArray history = sender_.parserHistory();
    const ChatExchange::Rows rows = co_await exchange->writeRows(text);
    if (!self) co_return;
    assistantRow_ = rows.assistantRow;
    const QString timeoutText = ChatStrings::aiTimeout();

    const ChatParse parse = co_await exchange->parse(history, text, {}, {}, sender_.timings().parseLimitMs);
    if (!self) co_return;
    const std::optional<qint64> assistantId = rows.assistantRow.id();
    if (parse.timedOut()) {
        co_await sender_.finishTimedOut(*exchange, assistantId, timeoutText);
        co_return;
    }
    if (!parse.reply) {
        // A failed call or a reply that is no parse record: the placeholder goes and
        // the manual form is offered.
        co_await exchange->removeRow(assistantId);
        if (!self) co_return;
        sender_.endSend();
        co_await sender_.offerManualEntry();
        co_return;
    }
    ChatReplyDispatch::Road road;
    road.assistantId = assistantId;
    road.message = text;
    road.source = TransactionAction::InputSource::voice;
    co_await sender_.dispatch().dispatch(*exchange, *parse.reply, rows.userRow.id(), road);
}
