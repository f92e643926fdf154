/*
 * Keeps one worker thread that alternates between running the job and waiting on a condition
 * variable, which a stop request wakes early.
 */
#include "jobs/recurring_job_timer.h"

#include <chrono>
#include <cstdio>
#include <exception>

RecurringJobTimer::RecurringJobTimer(std::function<void()> job, int periodSeconds)
    : job_(std::move(job)), periodSeconds_(periodSeconds) {}

RecurringJobTimer::~RecurringJobTimer() { stop(); }

void RecurringJobTimer::start() {
    if (periodSeconds_ <= 0 || thread_.joinable()) return;
    thread_ = std::thread([this] { loop(); });
}

void RecurringJobTimer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    std::lock_guard join(joinMutex_);
    // A second caller finds the thread already joined, and a job that calls stop() itself must not
    // join its own thread.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void RecurringJobTimer::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Unlocked while the job runs, so that stop() can set the flag meanwhile.
        lock.unlock();
        try {
            job_();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[recurring] run failed: %s\n", e.what());
        }
        lock.lock();
        wake_.wait_for(lock, std::chrono::seconds(periodSeconds_), [this] { return stopping_; });
    }
}
