#include "services/connectivity/connectivity_service.h"

#include <QCoreApplication>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/internationalization/ff_localizations.h"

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

void ConnectivityService::install(std::unique_ptr<ConnectivityService> service) {
    installedService() = std::move(service);
}

ConnectivityService* ConnectivityService::create(QQmlEngine*, QJSEngine*) {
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
        updateStatus(false);
        return;
    }
    startTask(checkConnection().then([](bool) {}), QStringLiteral("[Connectivity]"));
}

QCoro::Task<void> ConnectivityService::performInitialCheck() {
    try {
        setHasNetworkInterface(hasInterfaceUp(co_await watcher_->currentKinds()));
    } catch (...) {
        setHasNetworkInterface(true);
    }
    try {
        updateStatus(co_await checker_->hasInternetAccess());
    } catch (...) {
        updateStatus(false);
    }
}

void ConnectivityService::updateStatus(bool connected) {
    if (connected == isConnected_) return;
    isConnected_ = connected;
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

bool ConnectivityService::ensureOnline() {
    if (hasNetworkInterface_) return true;
    // You're offline. Some features aren't available right now.
    showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("er4f237b")));
    return false;
}

bool ensureOnline() { return ConnectivityService::instance().ensureOnline(); }

QCoro::Task<bool> custom_actions::connect() { co_return co_await ConnectivityService::instance().checkConnection(); }
