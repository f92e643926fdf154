/*
 * Wraps a repeating QTimer and hands the wrapper to its own callback, so that a tick can cancel
 * the timer. The caller owns the returned object, and destroying it ends the ticks.
 */
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

// A periodic timer whose first call comes one period after the start.
class InstantTimer {
public:
    static std::unique_ptr<InstantTimer> periodic(int periodMs, std::function<void(InstantTimer&)> callback) {
        auto timer = std::unique_ptr<InstantTimer>(new InstantTimer);
        InstantTimer* raw = timer.get();
        // The captured pointer cannot outlive its object: the connection belongs to timer_, which
        // is destroyed with it.
        QObject::connect(&raw->timer_, &QTimer::timeout, &raw->timer_, [raw, callback = std::move(callback)] { callback(*raw); });
        raw->timer_.start(periodMs);
        return timer;
    }
    bool isActive() const { return timer_.isActive(); }
    void cancel() { timer_.stop(); }

private:
    InstantTimer() = default;
    QTimer timer_;
};
