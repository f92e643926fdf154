#pragma once

#include <QList>
#include <functional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile_badges_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"

// What the streak service reads for one page visit.
struct StreakContext {
    QList<ProfileWithDovraPersonalityRow> profileRows;
    QList<ProfileBadgesViewRow> badgeRows;
    bool updatedThisVisit = false;
};

// Where the rewards, island, home-screen widget and store-review features still to come
// plug into the chat page after a logged entry. Each does nothing until its feature
// installs the real call (the streak update answers false); tests count the calls.
struct ChatFeatureHooks {
    std::function<QCoro::Task<bool>(StreakContext)> handleStreakUpdate = [](StreakContext) -> QCoro::Task<bool> {
        co_return false;
    };
    std::function<void()> islandSyncAfterLog = [] {};
    std::function<void()> widgetDataSyncFromQuery = [] {};
    std::function<void(bool force)> widgetBudgetSync = [](bool) {};
    std::function<QCoro::Task<void>()> rateMyApp = []() -> QCoro::Task<void> { co_return; };
    // After money moved from the chat: goal badges the movement earned are celebrated.
    std::function<QCoro::Task<void>()> evaluateGoalsAndCelebrate = []() -> QCoro::Task<void> { co_return; };

    static ChatFeatureHooks& instance();
    // Back to the defaults (tests start from them).
    static void reset();
};
