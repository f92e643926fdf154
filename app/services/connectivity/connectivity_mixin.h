#pragma once

#include <functional>
#include <optional>

#include "services/connectivity/connectivity_service.h"

// Gives a page state a subscription to reachability changes: the page is rebuilt
// (its `rebuild` runs) when the reachability differs from what it last showed. The
// subscription ends with the page, so a value that arrives after it is gone is ignored.
class ConnectivityMixin {
public:
    virtual ~ConnectivityMixin() = default;

    ConnectivityService* connectivityService = &ConnectivityService::instance();
    std::optional<Subscription<bool>> connectivitySubscription;
    bool lastKnownConnected = true;

    bool hasNetworkConnection() const { return connectivityService->hasNetworkInterface(); }

    void initConnectivityListener(std::function<void()> rebuild) {
        rebuild_ = std::move(rebuild);
        lastKnownConnected = connectivityService->isConnected();
        connectivitySubscription = connectivityService->connectionStream().listen(
            [this](const bool& connected) { onConnectivityChanged(connected); });
    }

    // Pages that override this call it first.
    virtual void onConnectivityChanged(bool connected) {
        if (connected == lastKnownConnected) return;
        lastKnownConnected = connected;
        if (rebuild_) rebuild_();
    }

    void disposeConnectivityListener() { connectivitySubscription.reset(); }

private:
    std::function<void()> rebuild_;
};
