/*
 * Waits for SIGTERM and SIGINT with sigwait on one thread and runs the callback there, outside any
 * signal handler. block() has to come first, as sigwait needs the signals blocked.
 */
#include "core/stop_signals.h"

#include <pthread.h>

#include <csignal>

namespace {

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

void StopSignals::block() {
    const sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals(std::function<void()> stop)
    : waiter_([this, stop = std::move(stop)] {
          const sigset_t set = stopSignals();
          for (;;) {
              int signal = 0;
              if (sigwait(&set, &signal) != 0) continue;
              // Tested after the wake-up, so the destructor's own SIGTERM ends the loop without
              // calling stop.
              if (done_) return;
              stop();
          }
      }) {}

StopSignals::~StopSignals() {
    // The signal waits for this thread alone (every thread blocks it) and wakes it.
    done_ = true;
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
}
