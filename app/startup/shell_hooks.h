#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/nav/app_state_notifier.h"
#include "kivo/util/stream.h"
#include "services/connectivity/connectivity_service.h"

// Where the services of later features plug into start-up and the root application.
// Each hook does nothing (or completes at once) until its feature installs the real
// call; start-up keeps every step and its line in place meanwhile.
struct ShellHooks {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    // Start-up steps.
    Step supaFlowInitialize = done;
    // Subscribes for the whole process; calls back on every password-recovery event.
    std::function<void(std::function<void()> onPasswordRecovery)> listenForPasswordRecovery = [](auto) {};
    Step retryPendingTokenDelete = done;
    Step appStateInitialize = done;
    std::function<QCoro::Task<void>(const QString& appGroupId)> homeWidgetSetup = [](const QString&) { return done(); };
    Step registerQuickAddCallback = done;
    // Initialises the local-notification plugin with a tap handler and gives the
    // payload of the notification that launched the app, if any.
    using TapHandler = std::function<void(const std::optional<QString>& payload)>;
    std::function<QCoro::Task<std::optional<QString>>(TapHandler onTap)> initLocalNotifications =
        [](TapHandler) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
    // The push service's share of a tapped local notification; true when it took it.
    std::function<bool(const std::optional<QString>& payload)> handlePushNotificationTap =
        [](const std::optional<QString>&) { return false; };
    Step exchangeRatesInit = done;
    Step mainCurrencyInit = done;
    Step syncDatabaseInitialize = done;
    Step appUpdateConfigInitialize = done;
    Step pendingChatQueueInitialize = done;
    Step notificationCaptureStart = done;

    // The root application's reactions.
    std::function<Stream<SignInState>()> userStream;             // unset: no user values
    std::function<Stream<bool>()> connectionStream = [] { return ConnectivityService::instance().connectionStream(); };
    std::function<bool()> loggedIn = [] { return AppStateNotifier::instance().loggedIn(); };
    Step syncConnect = done;
    Step syncDisconnect = done;
    Step syncEnsureConnected = done;
    Step pendingChatOnAuthChanged = done;
    Step precacheCategoryIcons = done;
    Step widgetBudgetSyncOnReconnect = done;
    Step drainQuickAddQueue = done;
    Step refreshNotificationCapture = done;

    // Sign-out's clean-up of this device's share, in this order, before the session ends.
    Step clearWidgetData = done;
    Step clearBudgetWidget = done;
    Step unregisterPushToken = done;
    // After an account deletion: the user's local database and upload queue go too.
    std::function<QCoro::Task<void>(const QString& userId)> removeLocalUserData = [](const QString&) { return done(); };

    // The app state's invitation flags, which waitForDeepLink watches.
    std::function<bool()> walletInvitePending = [] { return false; };
    std::function<bool()> challengeInvitePending = [] { return false; };

    static ShellHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
