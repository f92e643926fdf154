#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_input/chat_timings.h"
#include "kivo/animations/instant_timer.h"
#include "l10n/chat_media_strings.h"
#include "kivo/util/ff_uploaded_file.h"
#include "platform/audio_recorder/audio_recorder.h"

// The chat input bar's voice note: the bar's voice mode, the recording with its
// one-second tick and length rules, the microphone, and the transcript shown while it is
// sent. What becomes of a stopped recording (transcription, parse, queue) is the page's.
class ChatVoiceRecordingState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat page")

public:
    // Idle, recording, transcribing, sending the transcript.
    enum class VoiceStage { None = 0, Recording = 1, Transcribing = 2, SendingTranscript = 3 };
    Q_ENUM(VoiceStage)

private:
    Q_PROPERTY(VoiceStage stage READ stage NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(int recordingSeconds READ recordingSeconds NOTIFY changed)
    // The elapsed-time label of the recording ("0:05").
    Q_PROPERTY(QString recordingTime READ recordingTime NOTIFY changed)
    Q_PROPERTY(QString transcript READ transcript NOTIFY changed)
    // Whether this device has a microphone; without one the button says so.
    Q_PROPERTY(bool hasMicrophone READ hasMicrophone NOTIFY changed)
    Q_PROPERTY(QString microphoneNote READ microphoneNote NOTIFY changed)

public:
    // The tick's length is read from the page's timings as a recording starts.
    ChatVoiceRecordingState(const ChatTimings& timings, QObject* parent);
    ~ChatVoiceRecordingState() override;

    VoiceStage stage() const { return stage_; }
    bool isRecording() const { return isRecording_; }
    int recordingSeconds() const { return recordingSeconds_; }
    QString recordingTime() const { return stringTimeFormat(QString::number(recordingSeconds_)); }
    QString transcript() const { return transcript_; }
    bool hasMicrophone() const;
    QString microphoneNote() const;

    // The notice a press without the microphone permission shows; the chat's own by
    // default, the recorder's refusal in the first-run tutorial. A device without any
    // audio input says so instead, on both.
    using RefusedNotice = QString (*)(const FFLocalizations&);
    void setRefusedNotice(RefusedNotice notice) { refusedNotice_ = notice; }

    // The microphone and bin buttons.
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void cancelRecording();
    // The stop button: true when a recording of the allowed length was stopped and
    // waits in recordedAudio; a too short one goes quietly, a too long one after a notice.
    // Does nothing outside recording.
    QCoro::Task<bool> stopRecording();
    const FFUploadedFile& recordedAudio() const { return recordedAudio_; }
    // The stopped recording's file leaves the disk.
    void dropRecordingFile();

    // The transcript goes to the parser: the bar shows it.
    void showTranscript(const QString& text);
    // The bar is back to the message field.
    void reset();

    // Whole minutes ":" seconds padded to two digits; text that is no number counts as 0.
    Q_INVOKABLE static QString stringTimeFormat(const QString& seconds);

signals:
    void changed();

private:
    AudioRecorder& recorder() const;

    const ChatTimings& timings_;
    VoiceStage stage_ = VoiceStage::None;
    bool isRecording_ = false;
    int recordingSeconds_ = 0;
    std::unique_ptr<InstantTimer> recordingTimer_;
    // Made on the first question about the microphone and kept for the page's life.
    mutable std::unique_ptr<AudioRecorder> audioRecorder_;
    FFUploadedFile recordedAudio_;
    QString recordedAudioPath_;
    QString transcript_ = QStringLiteral(" ");
    RefusedNotice refusedNotice_ = &ChatMediaStrings::microphonePermissionRequired;
};
