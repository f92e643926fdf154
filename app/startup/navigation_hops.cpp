#include "startup/navigation_hops.h"

#include <QTimer>

#include "kivo/nav/navigator_key.h"
#include "startup/startup_hooks.h"

void navigateWhenReady(const QString& routeName, int attempt) {
    if (AppRouter* router = appNavigatorKey().currentRouter()) {
        router->goNamed(routeName);
        return;
    }
    if (attempt >= kNavigationRetries) return;
    QTimer::singleShot(kNavigationRetryMs, [routeName, attempt] { navigateWhenReady(routeName, attempt + 1); });
}

void goToUpdatePassword(int attempt) {
    navigateWhenReady(QStringLiteral("UpdatePassword"), attempt);
}

void goToTransactions(int attempt) {
    navigateWhenReady(QStringLiteral("Transaction"), attempt);
}

void handleQuickAddPayload(const std::optional<QString>& payload) {
    if (StartupHooks::instance().handlePushNotificationTap(payload)) return;
    if (payload == QStringLiteral("quickadd:transaction")) goToTransactions(0);
}

QCoro::Task<void> initQuickAddNotificationTaps() {
    try {
        auto onTap = [](const std::optional<QString>& payload) { handleQuickAddPayload(payload); };
        const std::optional<QString> launchPayload = co_await StartupHooks::instance().initLocalNotifications(onTap);
        if (launchPayload) handleQuickAddPayload(launchPayload);
    } catch (...) {
        // Without the plugin this run simply has no tap handler.
    }
}
