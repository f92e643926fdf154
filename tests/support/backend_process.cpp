#include "backend_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>

BackendProcess::~BackendProcess() { stop(); }

QString BackendProcess::binaryPath() {
    const QString env = qEnvironmentVariable("DOVRA_BACKEND_BINARY");
    return env.isEmpty() ? QStringLiteral(DOVRA_BACKEND_BINARY) : env;
}

int BackendProcess::freePort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
    return server.serverPort();
}

bool BackendProcess::start(const QStringList& extraArgs, int readyTimeoutMs) {
    if (!dir_) {
        dir_ = std::make_unique<QTemporaryDir>();
        dbPath_ = dir_->filePath(QStringLiteral("backend.db"));
        outputPath_ = dir_->filePath(QStringLiteral("backend.log"));
    }
    // Tests run in parallel: another one's process can take the free port before ours
    // binds it. Ours then says so and exits, and starts again on another port.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freePort();
        process_ = std::make_unique<QProcess>();
        // To a file, not a pipe: a pipe is drained only while the test runs its event loop,
        // and a backend that logs every request would block on a full one while the test
        // waits for its reply.
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->setStandardOutputFile(outputPath_, QIODevice::Append);
        process_->setWorkingDirectory(dir_->path());
        QStringList args{QStringLiteral("--db"), dbPath_, QStringLiteral("--port"), QString::number(port_)};
        args << extraArgs;
        process_->start(binaryPath(), args);
        if (!process_->waitForStarted(5000)) return false;
        const qsizetype outputStart = outputBytes().size();
        if (waitListening(readyTimeoutMs)) return true;
        if (outputBytes().indexOf(QByteArrayLiteral(" is in use"), outputStart) < 0) return false;
    }
    return false;
}

bool BackendProcess::waitListening(int timeoutMs) {
    // The backend binds its port for itself alone before it says so: once it has, the
    // port is this process's and clients' connections wait for it.
    QElapsedTimer timer;
    timer.start();
    const qsizetype outputStart = outputBytes().size();
    while (outputBytes().indexOf(QByteArrayLiteral("[backend] listening on"), outputStart) < 0) {
        if (process_->state() != QProcess::Running || timer.elapsed() > timeoutMs) return false;
        // Returns early when the process ends.
        process_->waitForFinished(20);
    }
    return true;
}

bool BackendProcess::terminate(int timeoutMs) {
    if (!isRunning()) return false;
    process_->terminate();
    return process_->waitForFinished(timeoutMs) && process_->exitStatus() == QProcess::NormalExit &&
           process_->exitCode() == 0;
}

void BackendProcess::stop() {
    if (!process_) return;
    if (!terminate(3000) && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(3000);
    }
    process_.reset();
}

void BackendProcess::kill() {
    if (!process_) return;
    process_->kill();
    process_->waitForFinished(3000);
    process_.reset();
}

bool BackendProcess::isRunning() const { return process_ && process_->state() == QProcess::Running; }

QByteArray BackendProcess::outputBytes() const {
    QFile file(outputPath_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString BackendProcess::output() const { return QString::fromUtf8(outputBytes()); }

QString BackendProcess::runOnce(const QStringList& args) const {
    QProcess p;
    p.start(binaryPath(), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
