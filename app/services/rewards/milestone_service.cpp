/*
 * Reads the signed-in user's goals, debts, entries and budgets, has the award rules turn them into
 * candidates, and stores those whose key is new. Both sweeps follow the same path: read rows,
 * build candidates, then storeNew, which filters, inserts and recounts. The celebration side picks
 * the result up through unseenAwards, badgeCounts and withDetails, and closes it with markSeen.
 * sweptAt and generationCount live in process memory, so the first sweep after a start is not
 * throttled. Operations that reach the backend take the user id first and return early when it is
 * empty.
 */
#include "services/rewards/milestone_service.h"

#include <QJsonObject>
#include <QSet>
#include <algorithm>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/clock.h"
#include "repositories/badge_award_repository.h"
#include "repositories/budget_repository.h"
#include "repositories/input_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/rewards/badge_period_checks.h"
#include "services/rewards/milestone_award_rules.h"

namespace {

// Start of the last sweep, forced or not; empty lets the next unforced one run at once.
std::optional<QDateTime> sweptAt;
// Raised by sweepGoals when it stores something and by recheck; sweep leaves it alone and reports
// new awards through its result.
int generationCount = 0;

RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

// Builds the same form as MilestoneAward::key(), such as "perfect_week|2025-W07". The two must
// stay in step, or stored awards would look new.
QSet<QString> keysOf(const QList<BadgeAwardRow>& rows) {
    QSet<QString> keys;
    for (const BadgeAwardRow& row : rows) keys.insert(row.badge() + QLatin1Char('|') + row.earnedFor());
    return keys;
}

// The candidates whose key (and older key) is not stored yet, in order.
QList<MilestoneAward> unrecorded(const QList<MilestoneAward>& candidates, const QSet<QString>& stored) {
    QList<MilestoneAward> fresh;
    for (const MilestoneAward& award : candidates) {
        if (stored.contains(award.key())) continue;
        // legacyKey already holds the badge part and the bar, so it is compared as it is. Without
        // this test, an award stored under the older form would be inserted again under the newer
        // one.
        if (award.legacyKey && stored.contains(*award.legacyKey)) continue;
        fresh.append(award);
    }
    return fresh;
}

// Every counter column, rewritten from the whole table: 0 where nothing is stored.
QCoro::Task<void> recomputeCounters(QString userId) {
    QMap<QString, int> counts;
    // Starting each column at 0 overwrites an old count whose awards are gone. Two perfect_week
    // rows and one spent_less row give perfect_week 2 and 0 in the other columns.
    for (MilestoneBadge badge : allMilestoneBadges()) {
        if (!badgeCounterColumn(badge).isEmpty()) counts.insert(badgeCounterColumn(badge), 0);
    }
    const QList<BadgeAwardRow> stored = co_await repos().badgeAwards().queryAwards(userId);
    for (const BadgeAwardRow& row : stored) {
        const auto badge = badgeOfDbKey(row.badge());
        // Rows with an unknown key or a badge without a counter are passed over; the key test must
        // come first, as it guards the dereference.
        if (badge && !badgeCounterColumn(*badge).isEmpty()) ++counts[badgeCounterColumn(*badge)];
    }
    QJsonObject columns;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) columns.insert(it.key(), it.value());
    co_await repos().badgeAwards().updateCounters(userId, columns);
}

// Savings come first because the recurring goals are picked from them. Without a recurring goal,
// the profile and the deposits are not requested, and monthStart and recurringDeposits stay empty.
QCoro::Task<MilestoneService::SweepRows> readGoalRows(QString userId, QDateTime now) {
    MilestoneService::SweepRows rows;
    rows.savings = co_await repos().goals().querySavingsOf(userId);
    const QList<SavingsWithTotalRow> recurring = judgedRecurringGoals(rows.savings);
    if (!recurring.isEmpty()) {
        const std::optional<ProfileRow> profile = co_await repos().profile().queryCurrent(userId);
        if (profile) rows.monthStart = profile->monthStart();
        QList<qint64> ids;
        for (const SavingsWithTotalRow& goal : recurring) ids.append(goal.id().value_or(0));
        // The deposits dated on or after the earliest period's first moment.
        const QDateTime after = recurringDepositsStart(now, rows.monthStart).addSecs(-1);
        // The bound passed is one second before the period's start: a start at 00:00:00 becomes
        // 23:59:59 of the day before.
        rows.recurringDeposits = co_await repos().goals().queryDepositsOf(ids, after);
    }
    rows.debts = co_await repos().goals().queryDebtsOf(userId);
    co_return rows;
}

QCoro::Task<MilestoneService::SweepRows> readSweepRows(QString userId, QDateTime now) {
    MilestoneService::SweepRows rows = co_await readGoalRows(userId, now);
    const std::pair<QDateTime, QDateTime> span = perfectPeriodSpan(now);
    const QString fromUtc = span.first.toUTC().toString(Qt::ISODateWithMs);
    const QString toUtc = span.second.toUTC().toString(Qt::ISODateWithMs);
    // Both ends of the range are inclusive. The lambda holds copies of its texts, so it does not
    // depend on this coroutine's locals.
    InputRepository::ApplyQuery created = [userId, fromUtc, toUtc](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .gte(QStringLiteral("created_at"), fromUtc)
            .lte(QStringLiteral("created_at"), toUtc);
    };
    rows.createdEntries = co_await repos().input().queryRows(std::move(created));
    rows.judgesLastMonth = judgesLastMonth(now);
    // Leaving here saves the budget and expense requests on days when last month is not judged.
    if (!rows.judgesLastMonth) co_return rows;
    // If March is running, judged is the start of February and monthStart the start of March.
    const QDateTime judged = previousMonthStart(now);
    const QDateTime monthStart = judged.addMonths(1);
    rows.budgets = co_await repos().budget().queryBudgetsRunningBy(userId, judged);
    if (!rows.budgets.isEmpty()) {
        QList<qint64> categories;
        for (const auto& row : rows.budgets) {
            // Several budgets may share a category, so each id is listed once; a row without one
            // adds nothing.
            if (const auto id = row.categoryId(); id && !categories.contains(*id)) categories.append(*id);
        }
        // Whole days from the first day the budget check needs through the judged month's last.
        const QDateTime spendingFrom(budgetBadgeInputStart(now), QTime(0, 0));
        // For a judged February this gives the 28th, or the 29th in a leap year.
        const QDateTime spendingTo = monthStart.addDays(-1);
        rows.budgetSpending = co_await repos().input().queryInputViewByCategories(categories, spendingFrom, spendingTo);
    }
    const QDateTime expensesFrom = judged.addMonths(-1);
    // The range starts a month before the judged one: for a judged February it runs from the start
    // of January to the start of March.
    rows.ownExpenses = co_await repos().input().queryOwnExpenses(userId, expensesFrom, monthStart);
    co_return rows;
}

}  // namespace

// Sends no request. The sweeps and withDetails share it, so an award is judged by the same rules
// when it is stored and when its details are read again.
QList<MilestoneAward> MilestoneService::goalCandidates(const SweepRows& rows, const QDateTime& now) {
    QList<MilestoneAward> awards = savingsGoalAwards(rows.savings, now);
    awards += recurringSavingsAwards(judgedRecurringGoals(rows.savings), rows.recurringDeposits, rows.monthStart, now);
    awards += debtAwards(rows.debts, now);
    return awards;
}

QList<MilestoneAward> MilestoneService::sweepCandidates(const SweepRows& rows, const QDateTime& now) {
    QList<MilestoneAward> awards = goalCandidates(rows, now);
    awards += perfectPeriodAwards(rows.createdEntries, now);
    // When last month is not judged, these lists were never read and are empty, so the rules must
    // not take them for a month without budgets or expenses.
    if (rows.judgesLastMonth) {
        awards += budgetAwards(rows.budgets, rows.budgetSpending, now);
        awards += spentLessAwards(rows.ownExpenses, now);
    }
    return awards;
}

// The returned awards are the candidates themselves, with the details the rules filled in; the
// inserted rows carry only the badge key and earnedFor. The recount follows the insert so that it
// includes the new rows. When nothing is fresh, neither happens.
QCoro::Task<QList<MilestoneAward>> MilestoneService::storeNew(QString userId, QList<MilestoneAward> candidates) {
    const QList<BadgeAwardRow> stored = co_await repos().badgeAwards().queryAwards(userId);
    const QList<MilestoneAward> fresh = unrecorded(candidates, keysOf(stored));
    if (fresh.isEmpty()) co_return fresh;
    QList<BadgeAwardRepository::NewAward> rows;
    for (const MilestoneAward& award : fresh) rows.append({badgeDbKey(award.badge), award.earnedFor});
    co_await repos().badgeAwards().insertAwards(userId, std::move(rows));
    co_await recomputeCounters(userId);
    co_return fresh;
}

QCoro::Task<QList<MilestoneAward>> MilestoneService::sweep(bool force) {
    const QDateTime now = Clock::instance().now();
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return QList<MilestoneAward>{};
    // After a sweep at 12:00:00, an unforced call at 12:09:59 returns empty and one at 12:10:00
    // runs. Signed-out calls leave earlier and do not use up the interval, while a forced sweep
    // starts it anew.
    if (!force && sweptAt && sweptAt->secsTo(now) < kSweepThrottleSecs) co_return QList<MilestoneAward>{};
    // Set before the first read, so a sweep that fails still counts as the last one.
    sweptAt = now;
    const SweepRows rows = co_await readSweepRows(userId, now);
    QList<MilestoneAward> candidates = sweepCandidates(rows, now);
    co_return co_await storeNew(userId, std::move(candidates));
}

// Neither reads nor sets sweptAt, so it does not delay the next full sweep.
QCoro::Task<QList<MilestoneAward>> MilestoneService::sweepGoals() {
    const QDateTime now = Clock::instance().now();
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return QList<MilestoneAward>{};
    const SweepRows rows = co_await readGoalRows(userId, now);
    QList<MilestoneAward> candidates = goalCandidates(rows, now);
    const QList<MilestoneAward> stored = co_await storeNew(userId, std::move(candidates));
    if (!stored.isEmpty()) ++generationCount;
    co_return stored;
}

QCoro::Task<QMap<MilestoneBadge, int>> MilestoneService::badgeCounts() {
    QMap<MilestoneBadge, int> counts;
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return counts;
    const QList<BadgeAwardRow> stored = co_await repos().badgeAwards().queryAwards(userId);
    for (const BadgeAwardRow& row : stored) {
        // unseenAwards skips unknown keys in the same way, which keeps these totals and the queue
        // consistent when awardOrdinals subtracts one from the other.
        if (const auto badge = badgeOfDbKey(row.badge())) ++counts[*badge];
    }
    co_return counts;
}

QCoro::Task<QList<MilestoneAward>> MilestoneService::unseenAwards() {
    QList<MilestoneAward> awards;
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return awards;
    const QList<BadgeAwardRow> unseen = co_await repos().badgeAwards().queryUnseenAwards(userId);
    for (const BadgeAwardRow& row : unseen) {
        if (const auto badge = badgeOfDbKey(row.badge())) awards.append({*badge, row.earnedFor()});
    }
    co_return awards;
}

QCoro::Task<QList<MilestoneAward>> MilestoneService::withDetails(QList<MilestoneAward> awards) {
    const bool ofRecords = std::any_of(awards.cbegin(), awards.cend(), [](const MilestoneAward& award) {
        return isRecordBadge(award.badge);
    });
    const QString userId = signedInUserId();
    if (!ofRecords || userId.isEmpty()) co_return awards;
    const QDateTime now = Clock::instance().now();
    // What the goal sweep reads: a stored award judged again now gets what a fresh one would.
    const SweepRows rows = co_await readGoalRows(userId, now);
    const QList<MilestoneAward> candidates = goalCandidates(rows, now);
    // Each result goes back into its own slot, so order and length stay as the caller gave them.
    for (MilestoneAward& award : awards) award = withRecordDetails(std::move(award), candidates, rows.savings, rows.debts);
    co_return awards;
}

QCoro::Task<void> MilestoneService::markSeen(QList<MilestoneAward> awards) {
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return;
    // If one call fails, the awards before it stay stamped and the rest remain in the queue.
    for (const MilestoneAward& award : awards) {
        const QString badge = badgeDbKey(award.badge);
        co_await repos().badgeAwards().markSeen(userId, badge, award.earnedFor);
    }
}

int MilestoneService::generation() { return generationCount; }
std::optional<QDateTime> MilestoneService::lastSweepAt() { return sweptAt; }

// Only drops the throttle and raises the generation; the sweep itself is left to the next caller.
void MilestoneService::recheck() {
    sweptAt.reset();
    ++generationCount;
}

void MilestoneService::resetForTesting() {
    sweptAt.reset();
    generationCount = 0;
}
