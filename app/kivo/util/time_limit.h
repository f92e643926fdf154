#pragma once

#include <QTimer>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "kivo/util/signal_gate.h"

// Waits for the task at most `limitMs`: its value, or none when the time ran out first.
// Running out stops the waiting, not the task: it goes on and its late result (or
// failure) is dropped. A failure within the limit is raised to the caller.
template <typename T>
QCoro::Task<std::optional<T>> withTimeLimit(QCoro::Task<T> task, int limitMs) {
    struct Race {
        SignalGate gate;
        std::optional<T> value;
        std::exception_ptr error;
        bool finished = false;
    };
    auto race = std::make_shared<Race>();
    auto run = [](QCoro::Task<T> work, std::shared_ptr<Race> shared) -> QCoro::Task<void> {
        try {
            shared->value.emplace(co_await std::move(work));
        } catch (...) {
            shared->error = std::current_exception();
        }
        shared->finished = true;
        shared->gate.open();
    };
    // Started eagerly and left to run; it frees itself when done.
    run(std::move(task), race);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &race->gate, &SignalGate::open);
    if (!race->gate.isOpen()) {
        timer.start(std::max(0, limitMs));
        co_await qCoro(&race->gate, &SignalGate::opened);
    }
    if (!race->finished) co_return std::nullopt;
    if (race->error) std::rethrow_exception(race->error);
    co_return std::move(race->value);
}
