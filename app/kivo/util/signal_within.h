#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "kivo/util/signal_gate.h"

// Waits for the sender's next signal at most `limit`; true when it came first.
//
// Not qCoro(sender, signal, limit): that wait hands the signal to itself through the
// sender's event queue, so a signal queued just before the time runs out is delivered
// after the wait has ended, to an awaiter whose memory is gone (a crash at start-up
// under load). Here the signal and the time-out both open a gate that lives and dies
// with the wait; whichever comes second finds it open, or gone with its connections and
// queued calls, and wakes nothing.
template <typename Sender, typename Signal>
QCoro::Task<bool> signalWithin(Sender* sender, Signal signal, std::chrono::milliseconds limit) {
    struct Race {
        SignalGate gate;
        bool came = false;
    };
    const auto race = std::make_shared<Race>();
    Race* shared = race.get();
    QObject::connect(sender, signal, &race->gate, [shared] {
        if (shared->gate.isOpen()) return;
        shared->came = true;
        shared->gate.open();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &race->gate, &SignalGate::open);
    timer.start(std::max<qint64>(0, limit.count()));
    co_await qCoro(&race->gate, &SignalGate::opened);
    co_return race->came;
}
