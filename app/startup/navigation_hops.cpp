/*
 * Takes the app to a named route from code that may run before there is a router, and leads tapped
 * notifications into the same path. Live taps and the payload that launched the app both go to
 * handleQuickAddPayload, which can end in navigateWhenReady, and that function calls itself again
 * by timer.
 */
#include "startup/navigation_hops.h"

#include <QTimer>

#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "platform/local_notifications/local_notifications.h"
#include "services/push_notifications/push_notification_service.h"

void navigateWhenReady(const QString& routeName, int attempt) {
    if (AppRouter* router = appNavigatorKey().currentRouter()) {
        router->goNamed(routeName);
        return;
    }
    // Starting from 0, attempt 50 is the last, so the tries span 50 × 300 ms = 15 s.
    if (attempt >= kNavigationRetries) return;
    // The name is captured by copy because the caller's string may be gone when the timer fires.
    QTimer::singleShot(kNavigationRetryMs, [routeName, attempt] { navigateWhenReady(routeName, attempt + 1); });
}

void goToUpdatePassword(int attempt) {
    navigateWhenReady(QStringLiteral("UpdatePassword"), attempt);
}

void goToTransactions(int attempt) {
    navigateWhenReady(QStringLiteral("Transaction"), attempt);
}

void handleQuickAddPayload(const std::optional<QString>& payload) {
    if (PushNotificationService::handleLocalNotificationTap(payload)) return;
    // A tap without a payload compares unequal and goes nowhere.
    if (payload == QStringLiteral("quickadd:transaction")) goToTransactions(0);
}

void initQuickAddNotificationTaps() {
    LocalNotifications& notifications = LocalNotifications::instance();
    // One handler per layer, however often start-up runs in a process.
    static QMetaObject::Connection handler;
    QObject::disconnect(handler);
    handler = QObject::connect(&notifications, &LocalNotifications::tapped, &notifications, &handleQuickAddPayload);
    // Start-up does not wait for the bus: without a service this run simply gets no taps.
    auto initialize = [](LocalNotifications* layer) -> QCoro::Task<void> { co_await layer->initialize(); };
    // The layer is passed as a parameter because a coroutine can outlive its lambda object, and
    // captures would go with it.
    startTask(initialize(&notifications), QStringLiteral("[notifications]"));
    // This may run before a router exists, which the retries cover.
    if (const std::optional<QString> launchPayload = notifications.launchPayload()) handleQuickAddPayload(launchPayload);
}
