#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

// How a voice note is recorded: AAC-LC in an m4a file.
struct AudioRecordConfig {
    int bitRate = 128000;
    int sampleRate = 44100;
    int numChannels = 2;
    // The device's own gain, echo and noise processing stay off: the transcription hears
    // the plain sound.
    bool autoGain = false;
    bool echoCancel = false;
    bool noiseSuppress = false;
};

// Records sound from the microphone into a file. One recorder makes one recording at a
// time and can be started again once stopped or cancelled.
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;

    // Whether the device has an audio input at all; asked before the permission, since
    // without one there is nothing to permit.
    virtual bool hasAudioInput() = 0;
    // Whether the user lets the app use the microphone.
    virtual bool hasPermission() = 0;
    // Starts recording into the file at `path`; false when recording could not start.
    virtual bool start(const AudioRecordConfig& config, const QString& path) = 0;
    // Ends the recording and waits until its file is complete: the file's path, or
    // empty when nothing was written.
    virtual QCoro::Task<QString> stop() = 0;
    // Ends the recording and deletes its file.
    virtual void cancel() = 0;
    virtual bool isRecording() const = 0;

    // The device's recorder, or what the installed factory makes.
    static std::unique_ptr<AudioRecorder> create();
    using Factory = std::function<std::unique_ptr<AudioRecorder>()>;
    // Tests put their recorder in place; an empty factory brings the device's back.
    static void installFactory(Factory factory);
};
