#pragma once

#include <QList>
#include <memory>
#include <qcoro/qcorotask.h>

#include "kivo/util/stream.h"

// The kinds of network interface that are up; `None` alone (or an empty set) means
// the device has no network at all.
enum class InterfaceKind { None, Wifi, Ethernet, Mobile, Bluetooth, Other };
using InterfaceKinds = QList<InterfaceKind>;

inline bool hasInterfaceUp(const InterfaceKinds& kinds) {
    return !kinds.isEmpty() && !kinds.contains(InterfaceKind::None);
}

// Reports which network interfaces are up, now and on every change.
class NetworkInterfaceWatcher {
public:
    virtual ~NetworkInterfaceWatcher() = default;
    virtual QCoro::Task<InterfaceKinds> currentKinds() = 0;
    virtual Stream<InterfaceKinds> changes() const = 0;

    // The watcher over Qt's network information. Where the system offers no network
    // information backend it reports an interface of unknown kind as up: not knowing
    // must not lock the user out of online features.
    static std::unique_ptr<NetworkInterfaceWatcher> createSystemWatcher();
};
