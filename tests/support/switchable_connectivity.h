#pragma once

#include <memory>

#include "services/connectivity/connectivity_service.h"
#include "services/connectivity/internet_checker.h"
#include "services/connectivity/network_interface_watcher.h"

// A connectivity service whose interface and internet state the test sets while it
// runs; each change reaches the service as the system's and the probes' would.
class SwitchableConnectivity {
public:
    class Interfaces : public NetworkInterfaceWatcher {
    public:
        bool up = true;
        QCoro::Task<InterfaceKinds> currentKinds() override {
            co_return up ? InterfaceKinds{InterfaceKind::Wifi} : InterfaceKinds{InterfaceKind::None};
        }
        Stream<InterfaceKinds> changes() const override { return changes_.stream(); }
        void announce() { changes_.add(up ? InterfaceKinds{InterfaceKind::Wifi} : InterfaceKinds{InterfaceKind::None}); }

    private:
        StreamController<InterfaceKinds> changes_;
    };
    class Internet : public InternetChecker {
    public:
        bool reachable = true;
        QCoro::Task<bool> hasInternetAccess() override { co_return reachable; }
        Stream<bool> statusChanges() const override { return changes_.stream(); }
        void announce() { changes_.add(reachable); }

    private:
        StreamController<bool> changes_;
    };

    // Installs the service as the process's, starting in the given state.
    explicit SwitchableConnectivity(bool online) {
        auto interfaces = std::make_unique<Interfaces>();
        auto internet = std::make_unique<Internet>();
        interfaces_ = interfaces.get();
        internet_ = internet.get();
        interfaces_->up = online;
        internet_->reachable = online;
        ConnectivityService::install(std::make_unique<ConnectivityService>(std::move(interfaces), std::move(internet)));
    }

    // Both the interface and the internet come and go together.
    void set(bool online) { set(online, online); }
    // An interface can be up without the internet behind it.
    void set(bool interfaceUp, bool reachable) {
        interfaces_->up = interfaceUp;
        internet_->reachable = reachable;
        interfaces_->announce();
        internet_->announce();
    }
    bool matches(bool online) const { return matches(online, online); }
    bool matches(bool interfaceUp, bool reachable) const {
        const ConnectivityService& s = ConnectivityService::instance();
        return s.hasNetworkInterface() == interfaceUp && s.isConnected() == reachable;
    }

private:
    Interfaces* interfaces_ = nullptr;
    Internet* internet_ = nullptr;
};
