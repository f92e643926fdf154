#pragma once

#include <functional>
#include <qcoro/qcorotask.h>

// Where features still to come plug into the root application's return to the
// foreground, grouped by the feature each waits for. Each completes at once until its
// feature installs the real call.
struct RootHooks {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    // The home-screen widget's quick add: entries made from the widget meanwhile.
    Step drainQuickAddQueue = done;

    // Capture of payment notifications.
    Step refreshNotificationCapture = done;

    static RootHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
