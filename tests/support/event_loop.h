#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
#include <qcoro/qcorotask.h>
#include <optional>
#include <stdexcept>

// Runs the event loop until the condition holds or the time is up; true if it held.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs `task` as a coroutine of its own, keeping its result or its exception, and
// calls `done` when it has ended.
template <typename T>
QCoro::Task<void> settleTask(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& error,
                             std::function<void()> done) {
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done();
}

// Runs a task to completion on the event loop and returns its result (rethrowing).
template <typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 30000) {
    bool done = false;
    std::optional<T> result;
    std::exception_ptr error;
    auto running = settleTask(std::move(task), result, error, [&done] { done = true; });
    if (!waitUntil([&] { return done; }, timeoutMs)) throw std::runtime_error("task timed out");
    if (error) std::rethrow_exception(error);
    return std::move(*result);
}

// The same for timing: waits in an event loop that sleeps until the result is posted
// back, as the app's main thread does, where runTask spins and takes a core.
template <typename T>
T runTaskSleeping(QCoro::Task<T> task) {
    QEventLoop loop;
    bool done = false;
    std::optional<T> result;
    std::exception_ptr error;
    auto running = settleTask(std::move(task), result, error, [&] {
        done = true;
        loop.quit();
    });
    if (!done) loop.exec();
    if (error) std::rethrow_exception(error);
    return std::move(*result);
}

inline void runTask(QCoro::Task<void> task, int timeoutMs = 30000) {
    bool done = false;
    std::exception_ptr error;
    auto wrapper = [&]() -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = wrapper();
    if (!waitUntil([&] { return done; }, timeoutMs)) throw std::runtime_error("task timed out");
    if (error) std::rethrow_exception(error);
}
