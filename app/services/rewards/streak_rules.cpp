/*
 * Decides from the last log's local day whether a streak goes on, lapses or starts again. The free
 * functions work on plain values; StreakContext feeds them from its first profile row and treats
 * an empty list as count 0 without a last log. Lapsing depends on the app clock, whereas
 * creditForLog compares only the two days it is given.
 */
#include "services/rewards/streak_rules.h"

#include <algorithm>
#include <cmath>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/util/clock.h"

QDateTime today12am() { return localDayStart(Clock::instance().today()); }

int streakExpiryTime(const std::optional<QDateTime>& lastLogTime) {
    const QDate day = lastLogTime && lastLogTime->isValid() ? lastLogTime->toLocalTime().date() : QDate(2025, 1, 1);
    const QDateTime expiry = localDayStart(day.addDays(2));
    const qint64 minutes = Clock::instance().now().secsTo(expiry) / 60;  // truncated toward zero
    // After a last log on 3 March the expiry is 5 March 00:00. At 22:30 on 4 March 90 minutes give
    // 1.5, so 2; at 00:59 on 5 March -59 minutes round up to 0; at 01:00 -60 give -1, which
    // hasLapsed takes as lapsed.
    return int(std::ceil(double(minutes) / 60.0));
}

bool hasLapsed(const std::optional<QDateTime>& lastLogTime) {
    return lastLogTime && streakExpiryTime(lastLogTime) < 0;
}

int effectiveStreak(std::optional<qint64> count, const std::optional<QDateTime>& lastLogTime) {
    if (!count || hasLapsed(lastLogTime)) return 0;
    return int(*count);
}

std::optional<StreakCredit> creditForLog(std::optional<qint64> count, std::optional<qint64> highest,
                                         const std::optional<QDateTime>& lastLogTime, const QDateTime& logTime) {
    const QDate logDay = logTime.toLocalTime().date();
    int newCount = 1;
    if (lastLogTime) {
        const QDate lastDay = lastLogTime->toLocalTime().date();
        if (logDay <= lastDay) return std::nullopt;
        // With a count of 4 and a last log on 3 March, a log on 4 March gives 5 and one on 5 March
        // gives 1.
        if (logDay < lastDay.addDays(2)) newCount = int(count.value_or(0)) + 1;
    }
    return StreakCredit{newCount, std::max(newCount, int(highest.value_or(0)))};
}

int StreakContext::currentStreakCount() const {
    return profileRows.isEmpty() ? 0 : int(profileRows.first().streakCount().value_or(0));
}

int StreakContext::highestStreak() const {
    return profileRows.isEmpty() ? 0 : int(profileRows.first().highestStreak().value_or(0));
}

std::optional<QDateTime> StreakContext::lastLogTime() const {
    return profileRows.isEmpty() ? std::nullopt : profileRows.first().lastLogTime();
}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument.
bool StreakContext::hasLapsed() const { return ::hasLapsed(lastLogTime()); }

bool StreakContext::shouldIncrementStreak() const {
    if (streakUpdated) return false;
    const std::optional<QDateTime> last = lastLogTime();
    if (!last) return true;
    if (hasLapsed()) return true;
    // A last log at today's midnight or later means that today is already credited.
    return *last < today12am();
}

int StreakContext::newStreakCount() const { return hasLapsed() ? 1 : currentStreakCount() + 1; }

int StreakContext::newHighestStreak() const { return std::max(highestStreak(), newStreakCount()); }
