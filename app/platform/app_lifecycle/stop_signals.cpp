#include "platform/app_lifecycle/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "kivo/util/log.h"

namespace {

const QString kTag = QStringLiteral("[app]");

// A signal handler may only write to a pipe: one to the event loop, one to the guard.
int loopPipe[2] = {-1, -1};
int guardPipe[2] = {-1, -1};

volatile std::sig_atomic_t stopRequested = 0;

// The request is logged here, not by the event loop: a loop busy with start-up may not
// run again before the guard ends the process, and the log should still say why it ended.
void onStopSignal(int) {
    if (!stopRequested) {
        stopRequested = 1;
        static const char line[] = "[app] stop requested: quitting\n";
        ssize_t written = ::write(STDERR_FILENO, line, sizeof(line) - 1);
        (void)written;
    }
    const char byte = 1;
    ssize_t ignored = ::write(loopPipe[1], &byte, 1);
    ignored = ::write(guardPipe[1], &byte, 1);
    (void)ignored;
}

// Waits for the first request, then gives the shutdown its time and no more.
void guard(int graceMs) {
    char byte = 0;
    while (::read(guardPipe[0], &byte, 1) < 0) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(graceMs));
    static const char line[] = "[app] stop: the shutdown ran out of time, ending now\n";
    ssize_t ignored = ::write(STDERR_FILENO, line, sizeof(line) - 1);
    (void)ignored;
    ::_exit(0);
}

}  // namespace

void installStopSignals(int graceMs) {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    if (::pipe2(loopPipe, O_CLOEXEC | O_NONBLOCK) != 0 || ::pipe2(guardPipe, O_CLOEXEC) != 0) {
        logLine(kTag, QStringLiteral("stop signals not handled: no pipe"));
        return;
    }
    installed = true;
    auto* notifier = new QSocketNotifier(loopPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char bytes[16];
        while (::read(loopPipe[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    std::thread(guard, graceMs).detach();
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}
