#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs a job on its own thread at once and then every `periodSeconds` until stopped; a
// period of 0 never starts it. A run that throws is logged and the next one follows.
class RecurringJobTimer {
public:
    RecurringJobTimer(std::function<void()> job, int periodSeconds);
    ~RecurringJobTimer();
    RecurringJobTimer(const RecurringJobTimer&) = delete;
    RecurringJobTimer& operator=(const RecurringJobTimer&) = delete;

    void start();
    // Waits for a run in progress to end; from any thread.
    void stop();

private:
    void loop();

    std::function<void()> job_;
    int periodSeconds_;
    std::mutex mutex_;
    std::mutex joinMutex_;  // stop() may come from a signal's thread and the destructor at once
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
