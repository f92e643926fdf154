#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt messages printed while it lives (log lines are part of the behaviour
// of the router, start-up, sync and the services).
class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { lines() = {}; }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static QStringList& lines() {
        static QStringList captured;
        return captured;
    }
    QStringList all() const { return lines(); }
    QStringList withPrefix(const QString& prefix) const {
        return lines().filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
    }
    bool contains(const QString& part) const {
        for (const QString& line : lines()) {
            if (line.contains(part)) return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }
    QtMessageHandler previous_;
};
