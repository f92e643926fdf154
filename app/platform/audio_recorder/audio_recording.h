#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/util/ff_uploaded_file.h"
#include "platform/audio_recorder/audio_recorder.h"

// A stopped recording: its file's address ("file://" and the path) and its bytes.
struct StoppedRecording {
    QString path;  // empty when nothing was written
    QString fileUrl;
    FFUploadedFile file;  // named "recordedFileBytes.m4a"
};

// Starts a voice note "audio_<ms since the epoch>.m4a" in the documents folder. Without
// microphone permission shows `refusalText` and records nothing. False when no
// recording runs.
bool startAudioRecording(AudioRecorder& recorder, const QString& refusalText);
// Stops the recorder and reads its file; nothing without a recorder. The file stays
// on disk: its owner deletes it once it is done with it.
QCoro::Task<std::optional<StoppedRecording>> stopAudioRecording(AudioRecorder* recorder);
