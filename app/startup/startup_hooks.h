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

    // The app update prompt.
    Step appUpdateConfigInitialize = done;

    static StartupHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
