#pragma once

#include <QList>
#include <functional>
#include <qcoro/qcorotask.h>

#include "services/rewards/streak_rules.h"

// Where features still to come plug into the chat page after a logged entry, each named
// by the feature it waits for. Each does nothing until its feature installs the real
// call (the streak update answers false); tests count the calls.
struct ChatFeatureHooks {
    // Rewards: the streak of logging days.
    std::function<QCoro::Task<bool>(StreakContext)> handleStreakUpdate = [](StreakContext) -> QCoro::Task<bool> {
        co_return false;
    };
    // Rewards: after money moved from the chat, goal badges the movement earned are
    // celebrated.
    std::function<QCoro::Task<void>()> evaluateGoalsAndCelebrate = []() -> QCoro::Task<void> { co_return; };

    static ChatFeatureHooks& instance();
    // Back to the defaults (tests start from them).
    static void reset();
};
