#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "event_loop.h"

// A sound server of the test's own with one input that plays a steady tone, so the
// device's recorder has a microphone to record from. The process's sound clients are
// pointed at it; it must start before anything asks for the media devices.
class PrivateSoundServer {
public:
    // False when no sound server program is installed or it did not come up.
    bool start() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || !dir_.isValid()) return false;
        const QString socket = dir_.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
        env.remove(QStringLiteral("PULSE_SERVER"));
        process_ = std::make_unique<QProcess>();
        process_->setProcessEnvironment(env);
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start(program, {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                                  QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                                  QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
                                  QStringLiteral("--load=module-null-sink"),
                                  QStringLiteral("--load=module-sine-source rate=44100"),
                                  QStringLiteral("--load=module-always-sink")});
        if (!process_->waitForStarted(5000)) return false;
        if (!waitUntil([&] { return QFile::exists(socket) || process_->state() == QProcess::NotRunning; }, 10000) ||
            process_->state() == QProcess::NotRunning)
            return false;
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        return true;
    }
    QString output() const { return process_ ? QString::fromUtf8(process_->readAll()) : QString(); }

    ~PrivateSoundServer() {
        qunsetenv("PULSE_SERVER");
        if (!process_ || process_->state() == QProcess::NotRunning) return;
        process_->terminate();
        if (!process_->waitForFinished(3000)) process_->kill();
        process_->waitForFinished(1000);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
};
