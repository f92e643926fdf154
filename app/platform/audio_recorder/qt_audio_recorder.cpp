#include "platform/audio_recorder/qt_audio_recorder.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QFile>
#include <QUrl>

#include "kivo/util/async.h"
#include "kivo/util/log.h"

namespace {

const QString kTag = QStringLiteral("[audio]");

// The AAC encoder of the GStreamer libav plugins comes without a rank, and Qt's recorder
// only picks ranked encoders: it is ranked before GStreamer starts, that is before the
// program's first line runs.
const bool kAacEncoderRanked = [] {
    QByteArray ranks = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (ranks.contains("avenc_aac")) return true;
    if (!ranks.isEmpty()) ranks += ',';
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks + "avenc_aac:primary");
    return true;
}();

}  // namespace

QtAudioRecorder::QtAudioRecorder() {
    session_.setAudioInput(&input_);
    session_.setRecorder(&recorder_);
    // A cancelled recording's file may be finished after the cancel: it goes then.
    QObject::connect(&recorder_, &QMediaRecorder::recorderStateChanged, &recorder_, [this](QMediaRecorder::RecorderState state) {
        if (state == QMediaRecorder::StoppedState && discard_ && !path_.isEmpty()) QFile::remove(path_);
    });
    QObject::connect(&recorder_, &QMediaRecorder::errorOccurred, &recorder_,
                     [](QMediaRecorder::Error, const QString& text) { logLine(kTag, QStringLiteral("recording failed: ") + text); });
}

QtAudioRecorder::~QtAudioRecorder() {
    if (recorder_.recorderState() != QMediaRecorder::StoppedState) {
        discard_ = true;
        recorder_.stop();
    }
    if (discard_ && !path_.isEmpty()) QFile::remove(path_);
}

bool QtAudioRecorder::hasAudioInput() { return !QMediaDevices::audioInputs().isEmpty(); }

bool QtAudioRecorder::start(const AudioRecordConfig& config, const QString& path) {
    if (!hasAudioInput() || isRecording()) return false;
    input_.setDevice(QMediaDevices::defaultAudioInput());
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    recorder_.setMediaFormat(format);
    recorder_.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    recorder_.setAudioBitRate(config.bitRate);
    recorder_.setAudioSampleRate(config.sampleRate);
    recorder_.setAudioChannelCount(config.numChannels);
    // Gain, echo and noise processing: Qt's desktop input applies none.
    path_ = path;
    discard_ = false;
    recorder_.setOutputLocation(QUrl::fromLocalFile(path));
    recorder_.record();
    return recorder_.error() == QMediaRecorder::NoError;
}

QCoro::Task<QString> QtAudioRecorder::stop() {
    const QString path = path_;
    recorder_.stop();
    QElapsedTimer waited;
    waited.start();
    while (recorder_.recorderState() != QMediaRecorder::StoppedState && waited.elapsed() < kFinishLimitMs)
        co_await delayMs(20);
    // The encoder may name the file itself.
    const QString written = recorder_.actualLocation().isLocalFile() ? recorder_.actualLocation().toLocalFile() : path;
    const QFileInfo file(written.isEmpty() ? path : written);
    co_return file.exists() && file.size() > 0 ? file.absoluteFilePath() : QString();
}

void QtAudioRecorder::cancel() {
    discard_ = true;
    recorder_.stop();
    if (!path_.isEmpty()) QFile::remove(path_);
}

bool QtAudioRecorder::isRecording() const { return recorder_.recorderState() == QMediaRecorder::RecordingState; }
