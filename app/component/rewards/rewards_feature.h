#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "kivo/nav/route_page_entry.h"
#include "services/rewards/streak_rules.h"

// The rewards feature as the pages call it: the milestone sweep of the home page's
// start, the badge celebrations it drains, the streak of logging days after a chat
// entry, and the goal badges after money moved from the chat. The real feature unless
// another is installed: a test puts QuietRewards (or a subclass that counts) in its
// place to keep rewards out of what it checks.
class RewardsFeature {
public:
    virtual ~RewardsFeature() = default;

    static RewardsFeature& instance();
    // nullptr: the real feature again.
    static void install(std::unique_ptr<RewardsFeature> feature);
    // The feature's plug-ins into the layers below the pages: its dialogs, and the
    // recheck an entry touching savings or debts asks for. Once, by main.
    static void wire();

    // May throw; the home page logs and goes on.
    virtual QCoro::Task<void> milestoneSweep();
    // The pending badge celebrations one after another over the page.
    virtual QCoro::Task<void> drainCelebrations(RoutePageEntry* page);
    // True when the stored streak changed.
    virtual QCoro::Task<bool> handleStreakUpdate(StreakContext context);
    // The goal badges the movement earned, celebrated by the page on top.
    virtual QCoro::Task<void> evaluateGoalsAndCelebrate();
};

// Rewards off: nothing is swept, drained, raised or celebrated.
class QuietRewards : public RewardsFeature {
public:
    QCoro::Task<void> milestoneSweep() override { co_return; }
    QCoro::Task<void> drainCelebrations(RoutePageEntry*) override { co_return; }
    QCoro::Task<bool> handleStreakUpdate(StreakContext) override { co_return false; }
    QCoro::Task<void> evaluateGoalsAndCelebrate() override { co_return; }
};
