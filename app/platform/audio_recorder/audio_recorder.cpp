#include "platform/audio_recorder/audio_recorder.h"

#include "platform/audio_recorder/qt_audio_recorder.h"

namespace {

AudioRecorder::Factory& installedFactory() {
    static AudioRecorder::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<AudioRecorder> AudioRecorder::create() {
    if (const Factory& factory = installedFactory()) return factory();
    return std::make_unique<QtAudioRecorder>();
}

void AudioRecorder::installFactory(Factory factory) { installedFactory() = std::move(factory); }
