/*
 * Drives the voice bar through its stages, from idle to recording, transcribing, sending the
 * transcript and back to idle, emitting changed() at each step. Starting and cancelling work on
 * the recorder directly, while a successful stop leaves the audio and its path here for
 * ChatVoiceSend to transcribe. That caller then shows the transcript, drops the file and calls
 * reset(), which by itself does not delete a stopped recording.
 */
#include "component/chat/chat_input/chat_voice_recording_state.h"

#include <QFile>
#include <QPointer>

#include "kivo/presenter/app_presenter.h"
#include "l10n/chat_media_strings.h"
#include "l10n/transactions_strings.h"
#include "platform/audio_recorder/audio_recording.h"

namespace {

// A voice note lasts from 1 to 59 ticks.
constexpr int kLongestRecordingTicks = 59;

}  // namespace

ChatVoiceRecordingState::ChatVoiceRecordingState(const ChatTimings& timings, QObject* parent)
    : QObject(parent), timings_(timings) {}

ChatVoiceRecordingState::~ChatVoiceRecordingState() {
    // The tick's callback captures this, so the timer goes before anything else is torn down.
    recordingTimer_.reset();
    if (audioRecorder_ && audioRecorder_->isRecording()) audioRecorder_->cancel();
    dropRecordingFile();
}

QString ChatVoiceRecordingState::stringTimeFormat(const QString& seconds) {
    bool ok = false;
    int total = seconds.trimmed().toInt(&ok);
    if (!ok || total < 0) total = 0;
    // "65" gives "1:05"; "abc" and "-3" both give "0:00". Minutes are not folded into hours, so
    // "3600" gives "60:00".
    return QString::number(total / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0'));
}

// Const because the microphone getters reach it too, hence the mutable member it fills on first
// use.
AudioRecorder& ChatVoiceRecordingState::recorder() const {
    if (!audioRecorder_) audioRecorder_ = AudioRecorder::create();
    return *audioRecorder_;
}

bool ChatVoiceRecordingState::hasMicrophone() const { return recorder().hasAudioInput(); }

QString ChatVoiceRecordingState::microphoneNote() const {
    return hasMicrophone() ? QString() : ChatMediaStrings::noMicrophone();
}

void ChatVoiceRecordingState::startRecording() {
    if (stage_ != VoiceStage::None) return;
    AudioRecorder& audio = recorder();
    // No input first: without one there is no permission to ask for.
    if (!audio.hasAudioInput()) {
        showAppSnackBar(ChatMediaStrings::noMicrophone());
        return;
    }
    if (!audio.hasPermission()) {
        showAppSnackBar(refusedNotice_(FFLocalizations::of()));
        return;
    }
    stage_ = VoiceStage::Recording;
    // Stays true through transcribing and sending as well; only reset() clears it, so stage_ tells
    // whether audio is still being captured.
    isRecording_ = true;
    recordingSeconds_ = 0;
    emit changed();
    if (!startAudioRecording(audio, ChatMediaStrings::recordPermissionMissing())) {
        // Nothing records: the bar goes back to the message field.
        reset();
        return;
    }
    // The length is tested when the user stops; the tick only counts.
    recordingTimer_ = InstantTimer::periodic(timings_.recordingTickMs, [this](InstantTimer&) {
        ++recordingSeconds_;
        emit changed();
    });
}

void ChatVoiceRecordingState::cancelRecording() {
    if (stage_ != VoiceStage::Recording) return;
    recordingTimer_.reset();
    if (audioRecorder_) audioRecorder_->cancel();
    reset();
}

QCoro::Task<bool> ChatVoiceRecordingState::stopRecording() {
    if (stage_ != VoiceStage::Recording) co_return false;
    QPointer<ChatVoiceRecordingState> self = this;
    recordingTimer_.reset();
    // Copied first because reset() below zeroes the counter before the second length test reads
    // it.
    const int ticks = recordingSeconds_;
    // At the default tick of 1000 ms, a stop after 0.9 s has 0 ticks and is dropped, 59 ticks
    // pass, and 60 are refused.
    if (ticks < 1 || ticks > kLongestRecordingTicks) {
        // Too short is dropped quietly; too long is refused. Neither file is kept.
        if (audioRecorder_) audioRecorder_->cancel();
        reset();
        if (ticks < 1) co_return false;
        co_await showAppNoticeDialog(ChatMediaStrings::audioTooLongTitle(), ChatMediaStrings::audioTooLongMessage(),
                                     TransactionStrings::dismiss());
        co_return false;
    }
    // From here the stop button is inert.
    stage_ = VoiceStage::Transcribing;
    emit changed();
    const std::optional<StoppedRecording> stopped = co_await stopAudioRecording(audioRecorder_.get());
    if (!self) {
        // The destructor ran before the path was stored in recordedAudioPath_, so it could not
        // remove this file.
        if (stopped && !stopped->path.isEmpty()) QFile::remove(stopped->path);
        co_return false;
    }
    recordedAudio_ = stopped ? stopped->file : FFUploadedFile();
    recordedAudioPath_ = stopped ? stopped->path : QString();
    co_return true;
}

void ChatVoiceRecordingState::dropRecordingFile() {
    if (recordedAudioPath_.isEmpty()) return;
    QFile::remove(recordedAudioPath_);
    // An empty path makes a repeated call harmless: ChatVoiceSend drops the file after
    // transcription and again when the send ends.
    recordedAudioPath_.clear();
}

void ChatVoiceRecordingState::showTranscript(const QString& text) {
    transcript_ = text;
    stage_ = VoiceStage::SendingTranscript;
    emit changed();
}

void ChatVoiceRecordingState::reset() {
    recordingTimer_.reset();
    recordingSeconds_ = 0;
    isRecording_ = false;
    stage_ = VoiceStage::None;
    transcript_ = QStringLiteral(" ");
    emit changed();
}
