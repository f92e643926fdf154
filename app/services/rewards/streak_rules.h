#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "backend/supabase/database/tables/profile_badges_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"

// The logging streak's day rules, on the app clock's local calendar days. A streak
// lapses from 01:00 on the second day after the last log's day.

// Local midnight at the start of today.
QDateTime today12am();
// The whole hours, rounded up, from now until local midnight at the start of the second
// day after the last log's day (none: 1 January 2025); 0 during the first hour after
// that midnight, negative from then on.
int streakExpiryTime(const std::optional<QDateTime>& lastLogTime);
// False without a last log; else whether the streak has lapsed.
bool hasLapsed(const std::optional<QDateTime>& lastLogTime);
// The streak to show: 0 when lapsed or unknown, else the count.
int effectiveStreak(std::optional<qint64> count, const std::optional<QDateTime>& lastLogTime);

// The streak after crediting one log.
struct StreakCredit {
    int streakCount = 0;
    int highestStreak = 0;
    bool operator==(const StreakCredit&) const = default;
};
// A log at `logTime` against the stored streak: none when its day is not after the last
// log's day; the count + 1 on the next day; 1 after a gap or without a last log.
std::optional<StreakCredit> creditForLog(std::optional<qint64> count, std::optional<qint64> highest,
                                         const std::optional<QDateTime>& lastLogTime, const QDateTime& logTime);

// What a page hands the streak service for one decision: the profile rows it loaded
// (only the first is read) and whether it has already credited the streak.
struct StreakContext {
    QList<ProfileWithDovraPersonalityRow> profileRows;
    QList<ProfileBadgesViewRow> badgeRows;  // passed through; the streak rules do not read it
    bool streakUpdated = false;

    int currentStreakCount() const;
    int highestStreak() const;
    std::optional<QDateTime> lastLogTime() const;
    bool hasLapsed() const;
    bool shouldIncrementStreak() const;
    int newStreakCount() const;
    int newHighestStreak() const;
};
