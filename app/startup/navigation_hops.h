#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// Navigation from code that runs before the UI exists: try at once, then every
// 300 ms, at most 50 more times, until the router is on screen; then give up silently.
void navigateWhenReady(const QString& routeName, int attempt = 0);
void goToUpdatePassword(int attempt = 0);
void goToTransactions(int attempt = 0);

inline constexpr int kNavigationRetryMs = 300;
inline constexpr int kNavigationRetries = 50;

// A tapped local notification: the push service's own payloads go there, the
// quick-add reminder opens the transactions tab, anything else is ignored.
void handleQuickAddPayload(const std::optional<QString>& payload);

// Attaches the tap handler, starts the local notifications and handles the notification
// that launched the app. Never throws.
void initQuickAddNotificationTaps();
