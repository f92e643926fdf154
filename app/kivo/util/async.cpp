#include "kivo/util/async.h"

#include <QTimer>
#include <exception>
#include <qcoro/qcorotimer.h>

#include "kivo/util/log.h"

namespace {

QCoro::Task<void> guarded(QCoro::Task<void> task, QString tag) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("task failed: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        logLine(tag, QStringLiteral("task failed with an unknown error"));
    }
}

}  // namespace

void startTask(QCoro::Task<void>&& task, const QString& tag) {
    // The wrapper runs eagerly and frees itself when done; nobody holds on to it.
    guarded(std::move(task), tag);
}

QCoro::Task<void> delayMs(int milliseconds) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::max(0, milliseconds));
    co_await timer;
}
