/*
 * Keeps two facts, whether an interface is up and whether the internet is reachable, and announces
 * each only when it changes. Interface reports from the watcher set the first and, with an
 * interface up, start a probe. Probe results reach updateStatus both through the checker's stream
 * and as awaited answers. Apart from that, lookAgain, runLookAgain and the single-shot timer form
 * a retry loop that probes with growing pauses while the internet stays unreachable.
 */
#include "services/connectivity/connectivity_service.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/internationalization/ff_localizations.h"
#include "platform/backend_client/backend_client.h"

namespace {

std::unique_ptr<ConnectivityService>& installedService() {
    static std::unique_ptr<ConnectivityService> service;
    return service;
}

}  // namespace

ConnectivityService::ConnectivityService(std::unique_ptr<NetworkInterfaceWatcher> watcher,
                                         std::unique_ptr<InternetChecker> checker, QObject* parent)
    : QObject(parent), watcher_(std::move(watcher)), checker_(std::move(checker)) {
    interfaceSubscription_ = watcher_->changes().listen([this](const InterfaceKinds& kinds) { handleInterfaces(kinds); });
    checkerSubscription_ = checker_->statusChanges().listen([this](const bool& reachable) { updateStatus(reachable); });
    lookAgainTimer_.setSingleShot(true);
    connect(&lookAgainTimer_, &QTimer::timeout, this, &ConnectivityService::lookAgain);
    // QCoro runs a task at once up to its first suspension, so this comes last, when the
    // subscriptions and the timer are ready.
    startTask(performInitialCheck(), QStringLiteral("[Connectivity]"));
}

ConnectivityService& ConnectivityService::instance() {
    auto& service = installedService();
    if (!service) {
        service = std::make_unique<ConnectivityService>(
            NetworkInterfaceWatcher::createSystemWatcher(),
            std::make_unique<HttpInternetChecker>(HttpInternetChecker::probesFromSettings()));
    }
    return *service;
}

// Destroys the service installed before, so references taken earlier from instance() no longer
// hold. After installing null, the next instance() builds the default service.
void ConnectivityService::install(std::unique_ptr<ConnectivityService> service) {
    installedService() = std::move(service);
}

ConnectivityService* ConnectivityService::create(QQmlEngine*, QJSEngine*) {
    // The static unique_ptr owns the service; without this the QML engine could delete it as well.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void ConnectivityService::setOfflineBannerDismissed(bool dismissed) {
    if (dismissed == offlineBannerDismissed_) return;
    offlineBannerDismissed_ = dismissed;
    emit offlineBannerDismissedChanged();
}

void ConnectivityService::setHasNetworkInterface(bool up) {
    if (up == hasNetworkInterface_) return;
    hasNetworkInterface_ = up;
    emit hasNetworkInterfaceChanged();
}

void ConnectivityService::handleInterfaces(const InterfaceKinds& kinds) {
    const bool up = hasInterfaceUp(kinds);
    setHasNetworkInterface(up);
    if (!up) {
        // With no interface the answer is known, so the status drops at once instead of after a
        // probe's timeout.
        updateStatus(false);
        return;
    }
    // Probes even when the interface flag did not change: a move from Wi-Fi to mobile can change
    // what is reachable.
    startTask(checkConnection().then([](bool) {}), QStringLiteral("[Connectivity]"));
}

QCoro::Task<void> ConnectivityService::performInitialCheck() {
    try {
        setHasNetworkInterface(hasInterfaceUp(co_await watcher_->currentKinds()));
    } catch (...) {
        // Unknown counts as up, so ensureOnline does not block the user because the interfaces
        // could not be read.
        setHasNetworkInterface(true);
    }
    try {
        updateStatus(co_await checker_->hasInternetAccess());
    } catch (...) {
        updateStatus(false);
    }
}

void ConnectivityService::updateStatus(bool connected) {
    // One probe can arrive here twice, from the checker's stream and from the awaiting caller; the
    // second time ends here.
    if (connected == isConnected_) return;
    isConnected_ = connected;
    // A dismissal lasts for one outage: coming back online clears it before the change is
    // announced.
    if (connected) setOfflineBannerDismissed(false);
    emit isConnectedChanged();
    connection_.add(connected);
}

QCoro::Task<bool> ConnectivityService::checkConnection() {
    try {
        const bool reachable = co_await checker_->hasInternetAccess();
        updateStatus(reachable);
        co_return reachable;
    } catch (...) {
        updateStatus(false);
        co_return false;
    }
}

void ConnectivityService::followUnansweredRequests(BackendClient& client, int firstPauseMs) {
    if (followedClient_) disconnect(followedClient_, nullptr, this, nullptr);
    followedClient_ = &client;
    firstLookAgainPauseMs_ = firstPauseMs;
    lookAgainPauseMs_ = firstPauseMs;
    connect(&client, &BackendClient::requestUnanswered, this, &ConnectivityService::lookAgain);
}

void ConnectivityService::lookAgain() {
    // A burst of unanswered requests shares the probe already under way; runLookAgain sets the
    // flag before it first suspends.
    if (lookingAgain_) return;
    lookAgainTimer_.stop();
    startTask(runLookAgain(), QStringLiteral("[Connectivity]"));
}

QCoro::Task<void> ConnectivityService::runLookAgain() {
    // The service may be destroyed during the probe, so members are touched again only after this
    // pointer is checked.
    QPointer<ConnectivityService> self = this;
    lookingAgain_ = true;
    const bool reachable = co_await checkConnection();
    if (!self) co_return;
    lookingAgain_ = false;
    // Without an interface the loop stops too, since handleInterfaces probes when one comes up.
    if (reachable || !hasNetworkInterface_) {
        lookAgainPauseMs_ = firstLookAgainPauseMs_;
        co_return;
    }
    constexpr int kLongestPauseMs = 15'000;
    lookAgainTimer_.start(lookAgainPauseMs_);
    // Doubles for the next round: starting at 2000 the pauses are 2000, 4000, 8000, then 15000
    // from there on.
    lookAgainPauseMs_ = std::min(lookAgainPauseMs_ * 2, kLongestPauseMs);
}

bool ConnectivityService::ensureOnline() {
    if (hasNetworkInterface_) return true;
    // You're offline. Some features aren't available right now.
    showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("er4f237b")));
    return false;
}

bool ensureOnline() { return ConnectivityService::instance().ensureOnline(); }

QCoro::Task<bool> custom_actions::connect() { co_return co_await ConnectivityService::instance().checkConnection(); }
