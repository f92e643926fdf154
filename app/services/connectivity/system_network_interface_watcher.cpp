/*
 * Turns Qt's reachability and transport medium into a list holding exactly one interface kind.
 * Either signal re-reads both values and publishes the result, and currentKinds gives the same
 * reading on request. Without a backend no changes are published and each reading is Other.
 */
#include <QNetworkInformation>
#include <QObject>

#include "kivo/util/log.h"
#include "services/connectivity/network_interface_watcher.h"

namespace {

class SystemNetworkInterfaceWatcher : public NetworkInterfaceWatcher {
public:
    SystemNetworkInterfaceWatcher() {
        if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance()) {
            logLine(QStringLiteral("[Connectivity]"), QStringLiteral("no network information backend; assuming online"));
            return;
        }
        info_ = QNetworkInformation::instance();
        // This class is not a QObject, so context_ stands in as receiver and the connections end
        // when it is destroyed.
        QObject::connect(info_, &QNetworkInformation::reachabilityChanged, &context_,
                         [this] { changes_.add(kinds()); });
        QObject::connect(info_, &QNetworkInformation::transportMediumChanged, &context_,
                         [this] { changes_.add(kinds()); });
    }

    QCoro::Task<InterfaceKinds> currentKinds() override { co_return kinds(); }
    Stream<InterfaceKinds> changes() const override { return changes_.stream(); }

private:
    InterfaceKinds kinds() const {
        // Other counts as up in hasInterfaceUp, so a missing backend reads as online.
        if (!info_) return {InterfaceKind::Other};
        switch (info_->reachability()) {
        case QNetworkInformation::Reachability::Disconnected:
            // The only result that hasInterfaceUp takes as no network.
            return {InterfaceKind::None};
        case QNetworkInformation::Reachability::Unknown:
            return {InterfaceKind::Other};
        // Local, Site and Online all count as up; whether the internet answers is left to the
        // probes.
        default:
            break;
        }
        switch (info_->transportMedium()) {
        case QNetworkInformation::TransportMedium::WiFi: return {InterfaceKind::Wifi};
        case QNetworkInformation::TransportMedium::Ethernet: return {InterfaceKind::Ethernet};
        case QNetworkInformation::TransportMedium::Cellular: return {InterfaceKind::Mobile};
        case QNetworkInformation::TransportMedium::Bluetooth: return {InterfaceKind::Bluetooth};
        // A medium that is unknown or not listed is still a connection, so it must not become
        // None.
        default: return {InterfaceKind::Other};
        }
    }

    QNetworkInformation* info_ = nullptr;
    QObject context_;
    StreamController<InterfaceKinds> changes_;
};

}  // namespace

std::unique_ptr<NetworkInterfaceWatcher> NetworkInterfaceWatcher::createSystemWatcher() {
    return std::make_unique<SystemNetworkInterfaceWatcher>();
}
