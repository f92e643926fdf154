#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <csignal>
#include <functional>

// The app binary started for good (no quit flag) over a data folder against a backend,
// its output merged and read as it comes, and told to stop with SIGTERM, as a session's
// log-out or a service manager stops it.
class RunningApp {
public:
    RunningApp(const QString& dataRoot, const QString& backendUrl, const QString& anonKey) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DOVRA_DATA_ROOT", dataRoot);
        env.insert("DOVRA_BACKEND_URL", backendUrl);
        env.insert("DOVRA_ANON_KEY", anonKey);
        app_.setProcessEnvironment(env);
        app_.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~RunningApp() {
        if (app_.state() == QProcess::NotRunning) return;
        app_.kill();
        app_.waitForFinished();
    }

    bool start(const QStringList& args = {QStringLiteral("--offscreen")}) {
        app_.start(DOVRA_APP_BINARY, args);
        return app_.waitForStarted(10000);
    }

    // Reads the output until `done` holds for all of it so far, the app ends or the time
    // passes; gives whether it holds.
    bool waitFor(const std::function<bool(const QString&)>& done, int timeoutMs = 60000) {
        QElapsedTimer waited;
        waited.start();
        while (!done(output_) && app_.state() == QProcess::Running && waited.elapsed() < timeoutMs) {
            app_.waitForReadyRead(100);
            output_ += QString::fromUtf8(app_.readAll());
        }
        return done(output_);
    }
    bool waitForLine(const QString& text, int timeoutMs = 60000) {
        return waitFor([&](const QString& out) { return out.contains(text); }, timeoutMs);
    }

    struct End {
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
        qint64 tookMs = -1;
    };
    // SIGTERM, then up to 10 s for the app to end (killed after that).
    End stop() {
        End end;
        QElapsedTimer took;
        took.start();
        ::kill(pid_t(app_.processId()), SIGTERM);
        if (!app_.waitForFinished(10000)) {
            app_.kill();
            app_.waitForFinished();
        }
        end.tookMs = took.elapsed();
        end.status = app_.exitStatus();
        end.code = app_.exitCode();
        output_ += QString::fromUtf8(app_.readAll());
        return end;
    }

    const QString& output() const { return output_; }

private:
    QProcess app_;
    QString output_;
};
