#pragma once

#include <QList>
#include <QMap>
#include <qcoro/qcorotask.h>

#include "services/rewards/badge_reward_service.h"
#include "services/rewards/milestone_badge.h"

// Turns the queue of uncelebrated awards into at most two badge dialogs on the page
// that asks. Only the 1st, 5th, 10th, 25th and 50th award of a badge and every 100th
// are celebrated; the others are marked seen without a dialog. One drain at a time in
// the whole app: a page asking while one runs drains after it.
class MilestoneCelebration {
public:
    static constexpr int kDialogsPerDrain = 2;

    // Shows the celebrated awards of the queue (a goal's or a debt's with its details read
    // again, or bare when that read fails) and marks the whole queue seen; when
    // none could be shown (the page covered or gone) the queue stays for the next drain.
    // A failed queue read ends quietly; other failures reach the caller.
    static QCoro::Task<void> drain(CelebrationPage page);
    // The goal badges first (a failure ends quietly), then a drain.
    static QCoro::Task<void> evaluateGoalsAndCelebrate(CelebrationPage page);

    // Each award's rank among all stored awards of its badge, the unseen ones counting
    // as the newest (a badge missing from the counts counts its unseen ones).
    static QList<int> awardOrdinals(const QList<MilestoneAward>& unseen, const QMap<MilestoneBadge, int>& counts);
    static bool isCelebrated(int ordinal);
    static bool draining();
};
