#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "services/rewards/badge_period_checks.h"

// What a badge dialog shows: the badge's picture key, whether it is the first of its
// kind, its ordinal, and the award's details (those of its goal or debt; empty for the
// other badges).
struct BadgeDialogContent {
    QString badgeType;
    bool isFirstTime = true;
    int count = 1;
    std::optional<QString> title;
    std::optional<double> currentAmount;
    std::optional<double> targetAmount;
    std::optional<QString> currency;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> targetDate;
    std::optional<QDateTime> completedAt;
};

// How a badge dialog ended.
enum class BadgeDialogOutcome {
    NotShown,        // no dialog could be shown
    Closed,
    ShowMilestones,  // the user asked to see the badges
};

// The rewards' dialogs: the badge celebration and the streak dialog. The dialogs' own
// feature installs its presenter; until then nothing is shown (a badge stays queued).
// Tests install one that records and answers.
class RewardDialogs {
public:
    virtual ~RewardDialogs() = default;
    // Completes when the dialog closes.
    virtual QCoro::Task<BadgeDialogOutcome> showBadge(BadgeDialogContent content);
    virtual QCoro::Task<void> showStreak(int streakCount, QList<WeekStreakCheck> weekDays);

    static RewardDialogs& instance();
    // Ownership passes; nullptr puts back the one that shows nothing.
    static void install(std::unique_ptr<RewardDialogs> dialogs);
};
