#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <qcoro/qcorosignal.h>
#include <vector>

#include "platform/remote_config/one_shot_gate.h"
#include "platform/remote_config/remote_config_util.h"

// Stands in for the wait timer of remoteConfigReady: remembers each requested time-out
// and lets the test end those waits by hand. Whatever is still waiting when the timer
// goes ends then, so no waiting task outlives a test.
class ManualWaitTimer {
public:
    ManualWaitTimer() {
        setRemoteConfigWaitTimer([this](std::chrono::milliseconds timeout) { return wait(timeout); });
    }
    ~ManualWaitTimer() {
        setRemoteConfigWaitTimer(nullptr);
        fireAll();
    }

    const std::vector<std::chrono::milliseconds>& requested() const { return requested_; }
    void fireAll() {
        auto gates = std::move(gates_);
        for (auto& gate : gates) gate->open();
    }

private:
    QCoro::Task<void> wait(std::chrono::milliseconds timeout) {
        requested_.push_back(timeout);
        auto gate = std::make_shared<OneShotGate>();
        gates_.push_back(gate);
        co_await qCoro(gate.get(), &OneShotGate::opened);
    }

    std::vector<std::chrono::milliseconds> requested_;
    std::vector<std::shared_ptr<OneShotGate>> gates_;
};
