#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <memory>
#include <qcoro/qcorotask.h>

#include "kivo/util/stream.h"
#include "services/connectivity/internet_checker.h"
#include "services/connectivity/network_interface_watcher.h"

class BackendClient;

// Whether the device has a network interface up and whether the internet is reachable,
// known at any moment without waiting. Until the first check ends both read true.
// connectionStream emits only changes of isConnected and replays nothing.
class ConnectivityService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(bool hasNetworkInterface READ hasNetworkInterface NOTIFY hasNetworkInterfaceChanged)
    Q_PROPERTY(bool offlineBannerDismissed READ offlineBannerDismissed WRITE setOfflineBannerDismissed
                   NOTIFY offlineBannerDismissedChanged)
public:
    ConnectivityService(std::unique_ptr<NetworkInterfaceWatcher> watcher, std::unique_ptr<InternetChecker> checker,
                        QObject* parent = nullptr);

    // The service of the process: over the system's interfaces and the configured probes
    // unless one was installed.
    static ConnectivityService& instance();
    static void install(std::unique_ptr<ConnectivityService> service);
    static ConnectivityService* create(QQmlEngine*, QJSEngine*);

    bool isConnected() const { return isConnected_; }
    bool hasNetworkInterface() const { return hasNetworkInterface_; }
    bool offlineBannerDismissed() const { return offlineBannerDismissed_; }
    void setOfflineBannerDismissed(bool dismissed);
    Stream<bool> connectionStream() const { return connection_.stream(); }

    // Probes now, updates the status and returns it; false when probing throws.
    QCoro::Task<bool> checkConnection();

    // A request of the client that got no answer makes the service probe again (once
    // for a burst of them); while the internet then stays unreachable with an interface
    // up, it probes again after a growing pause (first `firstPauseMs`, at most 15 seconds)
    // until it answers, so work waiting for the server learns that it is back.
    void followUnansweredRequests(BackendClient& client, int firstPauseMs = kFirstLookAgainPauseMs);
    static constexpr int kFirstLookAgainPauseMs = 2000;
    // The same probe and its pauses on a caller's word: work that waits for the server
    // (the offline chat queue) asks while it waits and after each of its failures.
    void lookAgain();

    // The guard before work that needs the network: true with an interface up;
    // otherwise shows the offline message and returns false.
    Q_INVOKABLE bool ensureOnline();

signals:
    void isConnectedChanged();
    void hasNetworkInterfaceChanged();
    void offlineBannerDismissedChanged();

private:
    void handleInterfaces(const InterfaceKinds& kinds);
    QCoro::Task<void> performInitialCheck();
    void setHasNetworkInterface(bool up);
    void updateStatus(bool connected);
    QCoro::Task<void> runLookAgain();

    std::unique_ptr<NetworkInterfaceWatcher> watcher_;
    std::unique_ptr<InternetChecker> checker_;
    StreamController<bool> connection_;
    Subscription<InterfaceKinds> interfaceSubscription_;
    Subscription<bool> checkerSubscription_;
    bool isConnected_ = true;
    bool hasNetworkInterface_ = true;
    bool offlineBannerDismissed_ = false;
    QPointer<BackendClient> followedClient_;
    QTimer lookAgainTimer_;
    int firstLookAgainPauseMs_ = kFirstLookAgainPauseMs;
    int lookAgainPauseMs_ = kFirstLookAgainPauseMs;
    bool lookingAgain_ = false;
};

// The guard for code that holds no reference to the service.
bool ensureOnline();

namespace custom_actions {
// Probes on demand; the result of the service's checkConnection.
QCoro::Task<bool> connect();
}  // namespace custom_actions
