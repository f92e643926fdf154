// The voice road of the chat page: a stopped recording transcribed (or queued offline),
// and the transcript sent on the typed message's road.
#include <QPointer>
#include <QScopeGuard>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/api_requests/api_calls.h"
#include "backend/schema/structs/audio_transcription_struct.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/chat_media_strings.h"
#include "l10n/chat_strings.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

void AddTransactionChatModeWidgetState::stopAndSendVoice() { startTask(stopAndSendVoiceTask(), kTag); }

// Runs the whole voice send and cleans up after it. The page can be gone after any wait, so self
// is checked before a member is touched again.
QCoro::Task<void> AddTransactionChatModeWidgetState::stopAndSendVoiceTask() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const bool recorded = co_await voice_->stopRecording();
    if (!self || !recorded) co_return;

    std::exception_ptr failure;
    // runVoiceSend fills this through a reference, so the exchange is still at hand here after it
    // throws. The guard below hands it to deleteLater on each way out, also when the page is gone.
    QPointer<ChatExchange> exchange;
    const auto end = qScopeGuard([&exchange] {
        if (exchange) exchange->deleteLater();
    });
    try {
        co_await runVoiceSend(exchange);
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the exception is kept and answered
        // further down.
        failure = std::current_exception();
    }
    if (!self) co_return;
    voice_->dropRecordingFile();
    if (!failure) co_return;
    std::optional<qint64> assistantId;
    // The placeholder's id is passed on only if the failure came while the transcript was being
    // sent. A failure during the transcription has no assistant row to answer in, and the id stays
    // empty.
    if (voiceAssistantRow_ && voice_->stage() == ChatVoiceRecordingState::VoiceStage::SendingTranscript)
        assistantId = voiceAssistantRow_->id();
    if (exchange) co_await exchange->answerFailedSend(failure, QStringLiteral("voice"), assistantId);
    // The bar is idle again.
    if (!self) co_return;
    // A failure before the transcript was sent reaches this point with no send in flight, so there
    // is nothing to end.
    if (sendInFlight_) endSend();
    voice_->reset();
}

// Puts the recording in the offline queue and resets the voice bar, whether or not that worked. A
// recording without bytes is not queued. A failure is logged and told to the user, not passed on
// to the caller.
QCoro::Task<void> AddTransactionChatModeWidgetState::queueVoiceNote() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const FFUploadedFile& audio = voice_->recordedAudio();
    if (!audio.bytes.isEmpty()) {
        const QString name = audio.name.isEmpty() ? QStringLiteral("voice.m4a") : audio.name;
        try {
            co_await PendingChatParseService::instance().enqueueVoice(audio.bytes, _buildPendingContext(),
                                                                      loads_->deviceLanguage, name, signedInUserId(),
                                                                      FFAppState::instance().currentWalletId());
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("voice note not queued: ") + QString::fromUtf8(e.what()));
            if (self) showAppSnackBar(ChatStrings::notQueued());
        }
    }
    if (!self) co_return;
    voice_->reset();
}

// Leaves exchange null when the note is queued offline. Failures are not caught here; they reach
// stopAndSendVoiceTask.
QCoro::Task<void> AddTransactionChatModeWidgetState::runVoiceSend(QPointer<ChatExchange>& exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // Forgets the row of an earlier send, which the failure path would otherwise take for this
    // one's.
    voiceAssistantRow_.reset();
    if (_shouldQueueOffline()) {
        co_await queueVoiceNote();
        co_return;
    }
    // The note is sent now: it goes into this moment's wallet however long it is heard.
    exchange = co_await newExchangeForSend();
    if (!self || !exchange) co_return;
    const ApiCallResponse transcription = co_await VoiceTranscribeCall::call(voice_->recordedAudio(), loads_->deviceLanguage);
    if (!self) co_return;
    transcriptionResponse_ = transcription;
    // The file is dropped as soon as the transcription has answered. The caller's own drop covers
    // the ways out before this line.
    voice_->dropRecordingFile();
    if (!transcription.succeeded()) {
        voice_->reset();
        co_await showManualEntryDialog(transcription.statusCode == 403 ? ChatMediaStrings::aiBlockedInLocation()
                                                                        : ChatMediaStrings::serverIssues());
        co_return;
    }
    // An answer that cannot be read as a transcription gives an empty text and ends like a silent
    // recording.
    const std::optional<AudioTranscriptionStruct> heard = AudioTranscriptionStruct::maybeFromMap(transcription.jsonBody);
    const QString text = heard ? heard->text() : QString();
    if (text.trimmed().isEmpty()) {
        // Nothing to parse: the user is told and tries again.
        voice_->reset();
        showAppSnackBar(ChatMediaStrings::nothingHeard());
        co_return;
    }
    voice_->showTranscript(text);
    setSending(true);

    // The history is read before writeRows adds this message's rows, so the new message goes to
    // the parser as text beside the history taken before it.
    const QJsonArray history = _parserChatHistory();
    const ChatExchange::Rows rows = co_await exchange->writeRows(text);
    if (!self) co_return;
    voiceAssistantRow_ = rows.assistantRow;
    const QString timeoutText = ChatStrings::aiTimeout();

    const ChatParse parse = co_await exchange->parse(history, text, {}, {}, timings.parseLimitMs);
    if (!self) co_return;
    const std::optional<qint64> assistantId = rows.assistantRow.id();
    // Checked before the missing reply, because a time-out has its own ending and must not remove
    // the placeholder and open the manual form.
    if (parse.timedOut()) {
        co_await _finishTimedOutSend(*exchange, assistantId, timeoutText);
        co_return;
    }
    if (!parse.reply) {
        // A failed call or a reply that is no parse record: the placeholder goes and
        // the manual form is offered.
        co_await exchange->removeRow(assistantId);
        if (!self) co_return;
        endSend();
        co_await showManualEntryDialog();
        co_return;
    }
    // From here a voice message goes the way of any reply; the road carries its placeholder, its
    // text and the mark that it was spoken.
    ReplyRoad road;
    road.assistantId = assistantId;
    road.message = text;
    road.source = TransactionAction::InputSource::voice;
    co_await dispatchReply(*exchange, *parse.reply, rows.userRow.id(), road);
}
