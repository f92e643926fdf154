/*
 * Holds one process-wide presenter for reward dialogs, created on first use and replaceable
 * through install; the default one shows nothing.
 */
#include "services/rewards/reward_dialogs.h"

namespace {

std::unique_ptr<RewardDialogs>& slot() {
    static std::unique_ptr<RewardDialogs> dialogs;
    return dialogs;
}

}  // namespace

QCoro::Task<BadgeDialogOutcome> RewardDialogs::showBadge(BadgeDialogContent) { co_return BadgeDialogOutcome::NotShown; }

QCoro::Task<void> RewardDialogs::showStreak(int, QList<WeekStreakCheck>) { co_return; }

RewardDialogs& RewardDialogs::instance() {
    if (!slot()) slot() = std::make_unique<RewardDialogs>();
    return *slot();
}

// Destroys the previous presenter, so a reference obtained earlier from instance() must not be
// used afterwards.
void RewardDialogs::install(std::unique_ptr<RewardDialogs> dialogs) { slot() = std::move(dialogs); }
