#pragma once

#include <QList>

#include "services/rewards/reward_dialogs.h"

// Answers every badge dialog at once, as if closed, and keeps what each showed.
class AnsweringRewardDialogs : public RewardDialogs {
public:
    explicit AnsweringRewardDialogs(QList<BadgeDialogContent>* shown) : shown_(shown) {}
    QCoro::Task<BadgeDialogOutcome> showBadge(BadgeDialogContent content) override {
        shown_->append(content);
        co_return BadgeDialogOutcome::Closed;
    }

private:
    QList<BadgeDialogContent>* shown_;
};
