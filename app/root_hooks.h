#pragma once

#include <functional>
#include <qcoro/qcorotask.h>

// Where a feature still to come plugs into the root application's return to the
// foreground. It completes at once until the feature installs the real call.
struct RootHooks {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    // The home-screen widget's quick add: entries made from the widget meanwhile.
    Step drainQuickAddQueue = done;

    static RootHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
