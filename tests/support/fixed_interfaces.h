#pragma once

#include <QList>
#include <memory>

#include "services/connectivity/connectivity_service.h"
#include "services/connectivity/internet_checker.h"
#include "services/connectivity/network_interface_watcher.h"

// Interface state cannot be changed on this machine, so a test says what is up.
class FixedInterfaces : public NetworkInterfaceWatcher {
public:
    explicit FixedInterfaces(InterfaceKinds kinds) : kinds_(std::move(kinds)) {}
    QCoro::Task<InterfaceKinds> currentKinds() override { co_return InterfaceKinds(kinds_); }
    Stream<InterfaceKinds> changes() const override { return changes_.stream(); }
    // The interfaces go up or down while the test runs.
    void change(InterfaceKinds kinds) {
        kinds_ = kinds;
        changes_.add(kinds_);
    }

private:
    InterfaceKinds kinds_;
    StreamController<InterfaceKinds> changes_;
};
