#pragma once

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaRecorder>

#include "platform/audio_recorder/audio_recorder.h"

// The microphone through Qt Multimedia (the AAC encoder comes with the GStreamer
// libav plugins).
class QtAudioRecorder : public AudioRecorder {
public:
    QtAudioRecorder();
    ~QtAudioRecorder() override;

    bool hasAudioInput() override;
    // This desktop asks no permission: the microphone is the app's once there is one.
    bool hasPermission() override { return true; }
    bool start(const AudioRecordConfig& config, const QString& path) override;
    QCoro::Task<QString> stop() override;
    void cancel() override;
    bool isRecording() const override;
    // The length of sound recorded so far.
    qint64 recordedMs() const { return recorder_.duration(); }

    // How long stop waits for the encoder to finish the file.
    static constexpr int kFinishLimitMs = 5000;

private:
    QMediaCaptureSession session_;
    QAudioInput input_;
    QMediaRecorder recorder_;
    QString path_;
    bool discard_ = false;
};
