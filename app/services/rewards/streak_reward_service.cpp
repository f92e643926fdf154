/*
 * Credits the user's logging streak in the profile row, by two roads that share streakColumns.
 * recordLogDay reads the stored row again and lets creditForLog judge the entry's own time, while
 * handleStreakUpdate relies on the rows already held by the page's StreakContext and stamps the
 * clock's present time. On both roads the profile write comes first and the milestone sweep
 * follows only after a credit. The page road also reads the week's and month's entries again for
 * the callback and the dialog.
 */
#include "services/rewards/streak_reward_service.h"

#include <QJsonObject>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/supa_serialize.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/rewards/badge_period_checks.h"
#include "services/rewards/milestone_service.h"
#include "services/rewards/reward_dialogs.h"

namespace {

// Writes the count, the highest and the time together, so the stored time belongs to the log that
// gave the count. The highest is stored as given: callers must already have taken the maximum.
QJsonObject streakColumns(int count, int highest, const QDateTime& logTime) {
    return {{QStringLiteral("streak_count"), count},
            {QStringLiteral("highest_streak"), highest},
            {QStringLiteral("last_log_time"), supaDateTimeText(logTime.toUTC())}};
}

QString utcText(const QDateTime& moment) { return supaDateTimeText(moment.toUTC()); }

// `from` is part of the range; `toIncluded` decides whether an entry created exactly at `to` is
// too. The bounds are compared with created_at, so an entry dated last week but created today
// counts as today's.
QCoro::Task<QList<InputRow>> createdBetween(QString userId, QString from, QString to, bool toIncluded) {
    InputRepository::ApplyQuery created = [userId, from, to, toIncluded](PostgrestQuery q) {
        q.eq(QStringLiteral("user_id"), userId).gte(QStringLiteral("created_at"), from);
        return toIncluded ? q.lte(QStringLiteral("created_at"), to) : q.lt(QStringLiteral("created_at"), to);
    };
    co_return co_await RepositoryRegistry::instance().input().queryRows(std::move(created));
}

}  // namespace

QCoro::Task<void> StreakRewardService::recordLogDay(QDateTime logTime) {
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return;
    try {
        ProfileRepository& profiles = RepositoryRegistry::instance().profile();
        const std::optional<ProfileRow> profile = co_await profiles.queryCurrent(userId);
        if (!profile) co_return;
        // With a stored count of 4, a highest of 9 and a last log on 4 March, a log on 5 March
        // stores 5 and 9. A late replay from 4 March or earlier gets no credit and leaves
        // last_log_time alone, so the stored day never moves back here.
        const std::optional<StreakCredit> credit =
            creditForLog(profile->streakCount(), profile->highestStreak(), profile->lastLogTime(), logTime);
        if (!credit) co_return;
        const QJsonObject columns = streakColumns(credit->streakCount, credit->highestStreak, logTime);
        co_await profiles.update(userId, columns);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[Streak]"), QStringLiteral("recordLogDay failed: ") + QString::fromUtf8(e.what()));
        // Ends the run here, as the sweep below would otherwise follow a credit that was not
        // stored.
        co_return;
    }
    try {
        co_await MilestoneService::sweep(true);
    } catch (const std::exception&) {
        // Side work: the next sweep looks again.
    }
}

QCoro::Task<StreakUpdateResult> StreakRewardService::updateStreakIfNeeded(StreakContext context) {
    if (!context.shouldIncrementStreak()) co_return StreakUpdateResult{false};
    // The stored time is the moment of this write, not a date taken from the entry.
    const QJsonObject columns = streakColumns(context.newStreakCount(), context.newHighestStreak(), Clock::instance().now());
    co_await RepositoryRegistry::instance().profile().update(signedInUserId(), columns);
    co_return StreakUpdateResult{true};
}

QCoro::Task<StreakRewardService::InputData> StreakRewardService::refreshInputData() {
    const QString userId = signedInUserId();
    const Clock& clock = Clock::instance();
    // Both reads start before either is awaited.
    const QString weekFrom = utcText(startOfWeek(clock.now())), weekTo = utcText(endOfWeek(clock.now()));
    const QString monthFrom = utcText(firstofSelectedMonth(clock.now())), monthTo = utcText(firstOfNextMonth(clock.now()));
    QCoro::Task<QList<InputRow>> week = createdBetween(userId, weekFrom, weekTo, true);
    // The month's upper bound already lies in the next month, so it is excluded; the week's bound
    // is its own end, so it is included.
    QCoro::Task<QList<InputRow>> month = createdBetween(userId, monthFrom, monthTo, false);
    InputData data;
    data.weekInput = co_await std::move(week);
    data.monthInput = co_await std::move(month);
    co_return data;
}

QCoro::Task<bool> StreakRewardService::handleStreakUpdate(OnInputData onInputData, StreakContext context) {
    const StreakUpdateResult result = co_await updateStreakIfNeeded(context);
    if (!result.incremented) co_return false;
    const InputData data = co_await refreshInputData();
    // The page gets its entries before the sweep and the dialog. If the callback throws, both are
    // skipped, though the streak is already stored.
    co_await onInputData(data.weekInput, data.monthInput);
    try {
        co_await MilestoneService::sweep(true);
    } catch (const std::exception& e) {
        // Caught here so that a failed sweep still lets the dialog appear and the credit be
        // reported as true.
        logLine(QStringLiteral("[Milestones]"), QStringLiteral("post-add sweep skipped: ") + QString::fromUtf8(e.what()));
    }
    co_await showStreakDialog(data.monthInput, data.weekInput, context);
    co_return true;
}

QCoro::Task<void> StreakRewardService::showStreakDialog(QList<InputRow> monthInput, QList<InputRow> weekInput,
                                                        StreakContext context) {
    Q_UNUSED(monthInput);
    if (!showsDialog_) co_return;
    QList<WeekStreakCheck> weekDays = checkWeekStreak(weekInput, Clock::instance().now());
    // The context still holds the rows from before the write, so newStreakCount gives the credited
    // number rather than one beyond it.
    co_await RewardDialogs::instance().showStreak(context.newStreakCount(), std::move(weekDays));
}
