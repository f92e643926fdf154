#include "startup/navigation_hops.h"

#include <QTimer>

#include "app_state.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "startup/feature_hooks.h"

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
    if (FeatureHooks::instance().handlePushNotificationTap(payload)) return;
    if (payload == QStringLiteral("quickadd:transaction")) goToTransactions(0);
}

QCoro::Task<void> initQuickAddNotificationTaps() {
    try {
        auto onTap = [](const std::optional<QString>& payload) { handleQuickAddPayload(payload); };
        const std::optional<QString> launchPayload = co_await FeatureHooks::instance().initLocalNotifications(onTap);
        if (launchPayload) handleQuickAddPayload(launchPayload);
    } catch (...) {
        // Without the plugin this run simply has no tap handler.
    }
}

QCoro::Task<bool> waitForDeepLink() {
    const auto invitePending = [] {
        const FFAppState& state = FFAppState::instance();
        return state.walletInvitePending() || state.challengeInvitePending();
    };
    for (int elapsedMs = 0; !invitePending() && elapsedMs < 1500; elapsedMs += 100) co_await delayMs(100);
    co_return invitePending();
}
