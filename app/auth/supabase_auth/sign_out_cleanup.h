#pragma once

#include <functional>
#include <qcoro/qcorotask.h>

// Where push notifications, a feature still to come, will plug its share of this device
// into sign-out: run before the session ends (after the widget data are cleared), each
// failure logged and passed over. Each completes at once until its feature installs the
// real call. (The budget figures are forgotten by the root application when the user
// stream says nobody is signed in.)
struct SignOutCleanupHooks {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    // Push notifications: the token goes while the session can still prove whose it is.
    Step unregisterPushToken = done;

    static SignOutCleanupHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
