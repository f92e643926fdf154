#pragma once

#include "services/rewards/reward_dialogs.h"

// The rewards' dialogs as the app shows them: the badge celebration and the streak card,
// each a view in the presenter's bare modal frame. Escape and the back keys end either
// as its close button does.
class ShownRewardDialogs : public RewardDialogs {
public:
    QCoro::Task<BadgeDialogOutcome> showBadge(BadgeDialogContent content) override;
    QCoro::Task<void> showStreak(int streakCount, QList<WeekStreakCheck> weekDays) override;
};
