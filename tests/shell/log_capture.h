#pragma once

#include <QString>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

// Collects the process's log lines while it lives (the router, start-up and deep-link
// lines are part of their behaviour).
class LogCapture {
public:
    LogCapture() {
        lines() = {};
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
            lines().append(msg);
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList all() const { return lines(); }
    QStringList withPrefix(const QString& prefix) const { return lines().filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix))); }

private:
    static QStringList& lines() {
        static QStringList captured;
        return captured;
    }
    QtMessageHandler previous_ = nullptr;
};
