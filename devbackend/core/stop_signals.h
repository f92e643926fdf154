#pragma once

#include <atomic>
#include <functional>
#include <thread>

// SIGTERM and SIGINT, taken on a thread of their own: a signal handler may not take
// the locks that stopping the server needs.
class StopSignals {
public:
    // Call first in main, before any thread is made: threads inherit the blocked
    // signals, so that none of them is ended by one or takes it from the waiter.
    static void block();

    // Calls `stop` on every signal that arrives (or arrived while blocked) until destroyed.
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread waiter_;
};
