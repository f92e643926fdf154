#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Starts a dovra-backend on a free loopback port over a fresh database for one test
// and stops it afterwards.
class BackendProcess {
public:
    BackendProcess() = default;
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    // Extra arguments go after --db and --port (for example "--seed", "demo"). True once
    // the backend listens on its own port.
    bool start(const QStringList& extraArgs = {}, int readyTimeoutMs = 10000);
    // Asks the process to stop (SIGTERM); true when it ended by itself, with status 0,
    // within the time. The database stays for a look or a restart.
    bool terminate(int timeoutMs);
    void stop();
    // Stops the process abruptly (a crash), keeping the database for a restart.
    void kill();
    bool isRunning() const;

    int port() const { return port_; }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    QString databasePath() const { return dbPath_; }
    QString dataDir() const { return dir_ ? dir_->path() : QString(); }
    QString output() const;  // what the process printed so far, over its restarts
    // Runs the binary once with the given arguments (e.g. --print-anon-key) and
    // returns what it printed on standard output, trimmed.
    QString runOnce(const QStringList& args) const;

    static int freePort();
    static QString binaryPath();

private:
    bool waitListening(int timeoutMs);
    QByteArray outputBytes() const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    QString dbPath_;
    QString outputPath_;  // the process's standard output and error
    int port_ = 0;
};
