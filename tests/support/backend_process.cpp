#include "backend_process.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QThread>

#include "event_loop.h"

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
    }
    // Tests run in parallel: another one's process can take the free port before ours
    // binds it. Ours then exits at once, and the start is tried again on another port.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freePort();
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->setWorkingDirectory(dir_->path());
        QStringList args{QStringLiteral("--db"), dbPath_, QStringLiteral("--port"), QString::number(port_)};
        args << extraArgs;
        process_->start(binaryPath(), args);
        if (!process_->waitForStarted(5000)) return false;
        if (waitHealthy(readyTimeoutMs)) return true;
        if (process_->state() == QProcess::Running) return false;
        output_ += process_->readAll();
    }
    return false;
}

bool BackendProcess::waitHealthy(int timeoutMs) {
    QNetworkAccessManager nam;
    QElapsedTimer timer;
    timer.start();
    // Only once this process says it listens is the port its own and not another test's.
    const qsizetype outputStart = output_.size();
    while (timer.elapsed() < timeoutMs) {
        if (process_->state() != QProcess::Running) return false;
        if (output_.indexOf("[backend] listening on", outputStart) < 0) {
            process_->waitForReadyRead(50);
            output_ += process_->readAll();
            continue;
        }
        QNetworkRequest request(QUrl(baseUrl() + QStringLiteral("/auth/v1/health")));
        QNetworkReply* reply = nam.get(request);
        waitUntil([reply] { return reply->isFinished(); }, 2000);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        if (status == 200) return true;
        QThread::msleep(50);
    }
    return false;
}

void BackendProcess::stop() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(3000);
        }
    }
    output_ += process_->readAll();
    process_.reset();
}

void BackendProcess::kill() {
    if (!process_) return;
    process_->kill();
    process_->waitForFinished(3000);
    output_ += process_->readAll();
    process_.reset();
}

bool BackendProcess::isRunning() const { return process_ && process_->state() == QProcess::Running; }

QString BackendProcess::output() const {
    if (process_) output_ += process_->readAll();
    return QString::fromUtf8(output_);
}

QString BackendProcess::runOnce(const QStringList& args) const {
    QProcess p;
    p.start(binaryPath(), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
