#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <qcoro/qcorotask.h>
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

// Runs a task to completion on the event loop and returns its result (rethrowing).
template <typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 30000) {
    bool done = false;
    std::optional<T> result;
    std::exception_ptr error;
    auto wrapper = [&]() -> QCoro::Task<void> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = wrapper();
    if (!waitUntil([&] { return done; }, timeoutMs)) throw std::runtime_error("task timed out");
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
