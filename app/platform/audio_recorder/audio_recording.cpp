#include "platform/audio_recorder/audio_recording.h"

#include <QDir>
#include <QFile>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/app_directories/app_directories.h"

bool startAudioRecording(AudioRecorder& recorder, const QString& refusalText) {
    if (!recorder.hasPermission()) {
        showAppSnackBar(refusalText);
        return false;
    }
    QDir().mkpath(AppDirectories::documents());
    const QString name = QStringLiteral("audio_") + QString::number(Clock::instance().nowMsSinceEpoch()) + QStringLiteral(".m4a");
    const bool started = recorder.start(AudioRecordConfig{}, QDir(AppDirectories::documents()).filePath(name));
    if (!started) logLine(QStringLiteral("[audio]"), QStringLiteral("recording did not start"));
    return started;
}

QCoro::Task<std::optional<StoppedRecording>> stopAudioRecording(AudioRecorder* recorder) {
    if (!recorder) co_return std::nullopt;
    const QString path = co_await recorder->stop();
    StoppedRecording stopped;
    stopped.path = path;
    stopped.fileUrl = QStringLiteral("file://") + path;
    stopped.file.name = QStringLiteral("recordedFileBytes.m4a");
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) stopped.file.bytes = file.readAll();
    co_return stopped;
}
