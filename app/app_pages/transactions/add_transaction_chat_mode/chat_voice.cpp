// The voice road of the chat page: the recording with its one-second tick and length
// rules, the transcription, and the transcript sent on the typed message's road.
#include <QFile>
#include <QPointer>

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
#include "l10n/transactions_strings.h"
#include "platform/audio_recorder/audio_recording.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

namespace {

// A voice note lasts from 1 to 59 ticks.
constexpr int kLongestRecordingTicks = 59;

}  // namespace

QString AddTransactionChatModeWidgetState::stringTimeFormat(const QString& seconds) {
    bool ok = false;
    int total = seconds.trimmed().toInt(&ok);
    if (!ok || total < 0) total = 0;
    return QString::number(total / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0'));
}

AudioRecorder& AddTransactionChatModeWidgetState::recorder() const {
    if (!audioRecorder_) audioRecorder_ = AudioRecorder::create();
    return *audioRecorder_;
}

bool AddTransactionChatModeWidgetState::hasMicrophone() const { return recorder().hasPermission(); }

QString AddTransactionChatModeWidgetState::microphoneNote() const {
    return hasMicrophone() ? QString() : ChatMediaStrings::noMicrophone();
}

void AddTransactionChatModeWidgetState::startVoiceRecording() {
    if (voiceStage_ != VoiceStage::None || isDisposed_) return;
    AudioRecorder& audio = recorder();
    if (!audio.hasPermission()) {
        showAppSnackBar(ChatMediaStrings::microphonePermissionRequired());
        return;
    }
    voiceStage_ = VoiceStage::Recording;
    isRecording_ = true;
    recordingSeconds_ = 0;
    emit voiceChanged();
    if (!startAudioRecording(audio, ChatMediaStrings::recordPermissionMissing())) {
        // Nothing records: the bar goes back to the message field.
        resetVoiceState();
        return;
    }
    // The length is tested when the user stops; the tick only counts.
    recordingTimer_ = InstantTimer::periodic(timings.recordingTickMs, [this](InstantTimer&) { recordingTick(); });
}

void AddTransactionChatModeWidgetState::recordingTick() {
    ++recordingSeconds_;
    emit voiceChanged();
}

void AddTransactionChatModeWidgetState::cancelVoiceRecording() {
    if (voiceStage_ != VoiceStage::Recording) return;
    recordingTimer_.reset();
    if (audioRecorder_) audioRecorder_->cancel();
    resetVoiceState();
}

void AddTransactionChatModeWidgetState::resetVoiceState() {
    recordingTimer_.reset();
    recordingSeconds_ = 0;
    isRecording_ = false;
    voiceStage_ = VoiceStage::None;
    transcript_ = QStringLiteral(" ");
    emit voiceChanged();
}

void AddTransactionChatModeWidgetState::dropRecordingFile() {
    if (recordedAudioPath_.isEmpty()) return;
    QFile::remove(recordedAudioPath_);
    recordedAudioPath_.clear();
}

void AddTransactionChatModeWidgetState::disposeVoice() {
    recordingTimer_.reset();
    if (audioRecorder_ && audioRecorder_->isRecording()) audioRecorder_->cancel();
    dropRecordingFile();
}

void AddTransactionChatModeWidgetState::stopAndSendVoice() { startTask(stopAndSendVoiceTask(), kTag); }

QCoro::Task<void> AddTransactionChatModeWidgetState::stopAndSendVoiceTask() {
    if (voiceStage_ != VoiceStage::Recording) co_return;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    recordingTimer_.reset();
    const int ticks = recordingSeconds_;
    if (ticks < 1 || ticks > kLongestRecordingTicks) {
        // Too short is dropped quietly; too long is refused. Neither file is kept.
        if (audioRecorder_) audioRecorder_->cancel();
        resetVoiceState();
        if (ticks < 1) co_return;
        co_await showAppNoticeDialog(ChatMediaStrings::audioTooLongTitle(), ChatMediaStrings::audioTooLongMessage(),
                                     TransactionStrings::dismiss());
        co_return;
    }
    // From here the stop button is inert.
    voiceStage_ = VoiceStage::Transcribing;
    emit voiceChanged();
    const std::optional<StoppedRecording> stopped = co_await stopAudioRecording(audioRecorder_.get());
    if (!self) {
        if (stopped && !stopped->path.isEmpty()) QFile::remove(stopped->path);
        co_return;
    }
    recordedAudio_ = stopped ? stopped->file : FFUploadedFile();
    recordedAudioPath_ = stopped ? stopped->path : QString();

    std::exception_ptr failure;
    try {
        co_await runVoiceSend();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    dropRecordingFile();
    if (!failure) co_return;
    std::optional<qint64> assistantId;
    if (voiceAssistantRow_ && voiceStage_ == VoiceStage::SendingTranscript) assistantId = voiceAssistantRow_->id();
    co_await _answerFailedSend(failure, QStringLiteral("voice"), assistantId);
    // The bar is idle again.
    if (!self) co_return;
    if (sendInFlight_) endSend();
    resetVoiceState();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::queueVoiceNote() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    if (!recordedAudio_.bytes.isEmpty()) {
        const QString name = recordedAudio_.name.isEmpty() ? QStringLiteral("voice.m4a") : recordedAudio_.name;
        try {
            co_await PendingChatParseService::instance().enqueueVoice(recordedAudio_.bytes, _buildPendingContext(),
                                                                      deviceLanguage_, name, signedInUserId(),
                                                                      FFAppState::instance().currentWalletId());
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("voice note not queued: ") + QString::fromUtf8(e.what()));
            if (self) showAppSnackBar(ChatStrings::notQueued());
        }
    }
    if (!self) co_return;
    resetVoiceState();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::runVoiceSend() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    voiceAssistantRow_.reset();
    if (_shouldQueueOffline()) {
        co_await queueVoiceNote();
        co_return;
    }
    const ApiCallResponse transcription = co_await VoiceTranscribeCall::call(recordedAudio_, deviceLanguage_);
    if (!self) co_return;
    transcriptionResponse_ = transcription;
    dropRecordingFile();
    if (!transcription.succeeded()) {
        resetVoiceState();
        co_await showManualEntryDialog(transcription.statusCode == 403 ? ChatMediaStrings::aiBlockedInLocation()
                                                                        : ChatMediaStrings::serverIssues());
        co_return;
    }
    const std::optional<AudioTranscriptionStruct> heard = AudioTranscriptionStruct::maybeFromMap(transcription.jsonBody);
    const QString text = heard ? heard->text() : QString();
    if (text.trimmed().isEmpty()) {
        // Nothing to parse: the user is told and tries again.
        resetVoiceState();
        showAppSnackBar(ChatMediaStrings::nothingHeard());
        co_return;
    }
    transcript_ = text;
    voiceStage_ = VoiceStage::SendingTranscript;
    emit voiceChanged();
    setSending(true);

    const QJsonArray history = _parserChatHistory();
    const ChatExchange exchange = co_await _insertExchangeRows(text);
    if (!self) co_return;
    voiceAssistantRow_ = exchange.assistantRow;
    const QString timeoutText = _aiTimeoutReply();

    const ApiCallResponse response = co_await _callParser(history, text);
    if (!self) co_return;
    voiceParseResponse_ = response;
    const std::optional<qint64> assistantId = exchange.assistantRow.id();
    if (response.statusCode == 408) {
        co_await _finishTimedOutSend(assistantId, timeoutText);
        co_return;
    }
    const std::optional<TransactionDataMultipleApiResponseStruct> reply = _readParseReply(response);
    if (!reply) {
        // A failed call or a reply that is no parse record: the placeholder goes and
        // the manual form is offered.
        co_await _removeChatRow(assistantId);
        if (!self) co_return;
        endSend();
        co_await showManualEntryDialog();
        co_return;
    }
    ReplyRoad road;
    road.assistantId = assistantId;
    road.message = text;
    road.source = TransactionAction::InputSource::voice;
    co_await dispatchReply(*reply, response.jsonBody, exchange.userRow.id(), road);
}
