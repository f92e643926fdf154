/*
 * Swaps in a process-wide Qt message handler that adds messages of every type to one static list,
 * which each new capture empties.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt debug messages printed while it lives.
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
    bool contains(const QString& part) const {
        for (const QString& line : lines()) {
            if (line.contains(part)) return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }
    // The destructor puts this handler back, so nested captures must end in reverse order.
    QtMessageHandler previous_;
};
