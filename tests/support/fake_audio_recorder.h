#pragma once

#include <QByteArray>
#include <QFile>
#include <memory>

#include "platform/audio_recorder/audio_recorder.h"

// A microphone for tests: what it "hears" is `bytes`, written to the recording's file
// when it stops. The test keeps the script and reads what the page did with it.
struct FakeMicrophone {
    bool device = true;  // false: the device has no audio input
    bool permission = true;
    bool startFails = false;
    QByteArray bytes = QByteArrayLiteral("fake m4a: coffee 5 and taxi 8");
    int starts = 0;
    int stops = 0;
    int cancels = 0;
    bool recording = false;
    QString path;
    AudioRecordConfig config;
};

class FakeAudioRecorder : public AudioRecorder {
public:
    explicit FakeAudioRecorder(std::shared_ptr<FakeMicrophone> mic) : mic_(std::move(mic)) {}

    bool hasAudioInput() override { return mic_->device; }
    bool hasPermission() override { return mic_->permission; }
    bool start(const AudioRecordConfig& config, const QString& path) override {
        ++mic_->starts;
        if (mic_->startFails || !mic_->device) return false;
        mic_->config = config;
        mic_->path = path;
        mic_->recording = true;
        return true;
    }
    QCoro::Task<QString> stop() override {
        ++mic_->stops;
        mic_->recording = false;
        if (mic_->bytes.isEmpty()) co_return QString();
        QFile file(mic_->path);
        if (!file.open(QIODevice::WriteOnly)) co_return QString();
        file.write(mic_->bytes);
        co_return QString(mic_->path);
    }
    void cancel() override {
        ++mic_->cancels;
        mic_->recording = false;
        QFile::remove(mic_->path);
    }
    bool isRecording() const override { return mic_->recording; }

private:
    std::shared_ptr<FakeMicrophone> mic_;
};

// Every recorder made while it lives is a fake over the one microphone.
class FakeMicrophoneScope {
public:
    FakeMicrophoneScope() : mic(std::make_shared<FakeMicrophone>()) {
        auto shared = mic;
        AudioRecorder::installFactory([shared] { return std::make_unique<FakeAudioRecorder>(shared); });
    }
    ~FakeMicrophoneScope() { AudioRecorder::installFactory({}); }

    std::shared_ptr<FakeMicrophone> mic;
};
