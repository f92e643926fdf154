#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

// Where features still to come plug into start-up (the sequence and its notification
// hops), grouped by the feature each waits for. Each does nothing (or completes at once)
// until its feature installs the real call; start-up keeps every step and its line in
// place meanwhile. Features that exist are called by start-up directly.
struct StartupHooks {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    // Push notifications: a token deletion left over from the last run, and the push
    // service's share of a tapped local notification (true when it took it).
    Step retryPendingTokenDelete = done;
    std::function<bool(const std::optional<QString>& payload)> handlePushNotificationTap =
        [](const std::optional<QString>&) { return false; };

    // Local notifications: initialises the plugin with a tap handler and gives the
    // payload of the notification that launched the app, if any.
    using TapHandler = std::function<void(const std::optional<QString>& payload)>;
    std::function<QCoro::Task<std::optional<QString>>(TapHandler onTap)> initLocalNotifications =
        [](TapHandler) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };

    // The home-screen widget's quick add.
    Step registerQuickAddCallback = done;

    // The app update prompt.
    Step appUpdateConfigInitialize = done;

    static StartupHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
