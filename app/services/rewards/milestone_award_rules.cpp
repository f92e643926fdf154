/*
 * Judges goals, debts, recurring deposits, logged days and spending, and turns what passes into
 * candidate awards. Each award's key is built from a record id, a period or both, so judging the
 * same record or period again gives the same key. Recurring, streak and monthly rules derive their
 * periods from the moment passed in, and the span helpers tell which rows to load for them; rows
 * left out count as nothing saved or logged. Stored awards go the other way: their key is parsed
 * to find the record whose details they show.
 */
#include "services/rewards/milestone_award_rules.h"

#include <QHash>
#include <algorithm>

#include "backend/supabase/database/row_column_reader.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "services/rewards/badge_period_checks.h"
#include "services/rewards/row_days.h"

namespace {

QDate firstOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }

// A template because savings and debt rows are separate types that offer the same getters.
template <typename GoalRow>
void fillGoalDetails(MilestoneAward& award, const GoalRow& row) {
    award.title = row.title();
    award.total = row.totalAmount();
    award.target = row.achieveAmount();
    award.currencySymbol = row.currencySymbol();
    award.createdAt = row.createdAt();
    award.targetDate = row.achieveDate();
    award.completedAt = row.completedAt();
}

template <typename GoalRow>
MilestoneAward goalAward(MilestoneBadge badge, const QString& prefix, const GoalRow& row) {
    // The prefix and id form the key, as in "savings:42"; a row without an id gets 0.
    MilestoneAward award(badge, prefix + QString::number(row.id().value_or(0)));
    fillGoalDetails(award, row);
    return award;
}

// What a recurring goal's award tells besides the period's total.
void fillRecurringDetails(MilestoneAward& award, const SavingsWithTotalRow& goal) {
    // The total, target date and completion time are left as they are; recurringSavingsAwards sets
    // the total afterwards.
    award.title = goal.title();
    award.target = goal.achieveAmount();
    award.currencySymbol = goal.currencySymbol();
    award.createdAt = goal.createdAt();
}

// The record an award's key names: "savings:42", "debt:7", or with a period after it,
// "recurring:42:2025-W09" (an older key of the same has "savings:" in front).
struct RecordKey {
    qint64 id = 0;
    bool period = false;
};

// Splits at the colons and reads the second part as the id: "recurring:42:2025-W09" gives 42 with
// a period, "debt:7" gives 7 without one. Any other number of parts, or an id that is not a
// number, gives none. The first part is not checked, since the caller picks the table by badge.
std::optional<RecordKey> recordKeyOf(const QString& earnedFor) {
    const QStringList parts = earnedFor.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    bool ok = false;
    const qint64 id = parts[1].toLongLong(&ok);
    if (!ok) return std::nullopt;
    return RecordKey{id, parts.size() == 3};
}

// The pointer refers into the caller's list and holds only while that list lives unchanged. A row
// without an id matches nothing.
template <typename GoalRow>
const GoalRow* rowOf(const QList<GoalRow>& rows, qint64 id) {
    for (const GoalRow& row : rows) {
        if (row.id() == id) return &row;
    }
    return nullptr;
}

template <typename GoalRow>
bool rowEarned(const GoalRow& row, const QDateTime& now) {
    return goalEarned(row.achieveDate(), row.completedAt(), row.createdAt(), row.achieveAmount(), row.totalAmount(), now);
}

// One period of a recurring goal: its first and last day.
struct SavingsPeriod {
    QDate first;
    QDate last;
};

// The end is cut to its date, which then counts as the period's last day.
SavingsPeriod periodFrom(const QDateTime& start, std::optional<int> monthStart, bool weekly) {
    return {start.date(), recurringSavingsPeriodEnd(start, monthStart, weekly).date()};
}

}  // namespace

bool goalEarned(const std::optional<QDateTime>& targetDate, const std::optional<QDateTime>& completedAt,
                const std::optional<QDateTime>& createdAt, std::optional<double> target,
                std::optional<double> reached, const QDateTime& now) {
    if (!target || *target <= 0) return false;
    // Without a target day or a creation time the goal cannot be shown to be in time, so it earns
    // nothing.
    if (!targetDate || !createdAt) return false;
    if (reached.value_or(0) < *target) return false;
    // A goal without a completion time counts as completed today. With a target day of 10 May it
    // can therefore still be earned on 10 May, but no longer on the 11th.
    const QDate completionDay = (completedAt ? *completedAt : now).toLocalTime().date();
    if (completionDay > targetDate->date()) return false;
    // The comparison is strict: a goal made 14 days ago to the millisecond does not pass yet, a
    // moment later it does. This keeps goals entered when already nearly reached from earning at
    // once.
    return dateMinusDays(now) > *createdAt;
}

QList<MilestoneAward> savingsGoalAwards(const QList<SavingsWithTotalRow>& goals, const QDateTime& now) {
    QList<MilestoneAward> awards;
    for (const SavingsWithTotalRow& row : goals) {
        // A goal without a type is judged as one-off, and so is one of any type not excluded
        // below.
        const QString type = row.type().value_or(QStringLiteral("one-off"));
        if (type == u"challenge" || type == u"recurring") continue;
        if (rowEarned(row, now)) awards.append(goalAward(MilestoneBadge::savings, QStringLiteral("savings:"), row));
    }
    return awards;
}

QList<MilestoneAward> debtAwards(const QList<DebtWithTotalRow>& debts, const QDateTime& now) {
    QList<MilestoneAward> awards;
    for (const DebtWithTotalRow& row : debts) {
        if (rowEarned(row, now)) awards.append(goalAward(MilestoneBadge::debt, QStringLiteral("debt:"), row));
    }
    return awards;
}

// The positive target matters to recurringSavingsAwards, which does not test it: against a target
// of 0, a period without deposits would earn an award.
QList<SavingsWithTotalRow> judgedRecurringGoals(const QList<SavingsWithTotalRow>& goals) {
    QList<SavingsWithTotalRow> kept;
    for (const SavingsWithTotalRow& row : goals) {
        if (row.type() == u"recurring" && row.achieveAmount().value_or(0) > 0) kept.append(row);
    }
    return kept;
}

// Steps back one period in both the weekly and the monthly way, as recurringSavingsAwards does for
// its previous period. The two must stay in step, or deposits of a judged period would be missing
// from its sum.
QDateTime recurringDepositsStart(const QDateTime& now, std::optional<qint64> monthStart) {
    // Without a setting, monthly periods start on the 1st.
    const std::optional<int> day = int(monthStart.value_or(1));
    const QDateTime lastWeek = recurringSavingsPeriodStep(startOfWeek(now), day, true, -1);
    const QDateTime lastMonth = recurringSavingsPeriodStep(recurringSavingsPeriodStart(now, day, false), day, false, -1);
    return std::min(localDayStart(lastWeek.date()), localDayStart(lastMonth.date()));
}

// Expects goals filtered by judgedRecurringGoals and deposits reaching back to
// recurringDepositsStart. Each goal is judged for two periods, so it can give up to two awards,
// the older one first.
QList<MilestoneAward> recurringSavingsAwards(const QList<SavingsWithTotalRow>& recurringGoals,
                                             const QList<InputSavingsViewRow>& deposits,
                                             std::optional<qint64> monthStart, const QDateTime& now) {
    QList<MilestoneAward> awards;
    if (recurringGoals.isEmpty()) return awards;
    const std::optional<int> day = int(monthStart.value_or(1));
    // The deposits of each goal, by their wall-clock day.
    QHash<qint64, QList<std::pair<QDate, double>>> depositsOf;
    for (const InputSavingsViewRow& row : deposits) {
        const auto goal = row.savingsId();
        const auto date = row.date();
        // A deposit without a goal or a date cannot be placed in a period and is left out.
        if (!goal || !date) continue;
        depositsOf[*goal].append({date->date(), row.amount().value_or(0)});
    }
    for (const SavingsWithTotalRow& goal : recurringGoals) {
        const bool weekly = isWeeklyRecurrence(goal.recurrence());
        const QDateTime current = weekly ? startOfWeek(now) : recurringSavingsPeriodStart(now, day, false);
        const QDateTime previous = recurringSavingsPeriodStep(current, day, weekly, -1);
        const qint64 id = goal.id().value_or(0);
        const double target = goal.achieveAmount().value_or(0);
        // The previous period is judged again so that a target met late in it, after the last run,
        // is still found.
        for (const QDateTime& start : {previous, current}) {
            const SavingsPeriod period = periodFrom(start, day, weekly);
            double saved = 0;
            for (const auto& [date, amount] : depositsOf.value(id)) {
                // Dates are compared without times, so a deposit late on the last day still
                // counts.
                if (date >= period.first && date <= period.last) saved += amount;
            }
            if (saved < target) continue;
            // The key names the period by its first day: a monthly period from 25 February to 24
            // March 2025 is keyed 2025-02. Starting from local midnight keeps the key functions'
            // conversion to local time from moving the day.
            const QString periodKey = weekly ? isoWeekKey(localDayStart(period.first)) : monthKey(localDayStart(period.first));
            MilestoneAward award;
            award.badge = MilestoneBadge::recurringSavings;
            award.earnedFor = QStringLiteral("recurring:%1:%2").arg(id).arg(periodKey);
            // Carries the same id and period in the older form, for example
            // "savings|savings:42:2025-W09".
            award.legacyKey = QStringLiteral("savings|savings:%1:%2").arg(id).arg(periodKey);
            fillRecurringDetails(award, goal);
            // What this period saved, not the goal's whole total, which may span many periods.
            award.total = saved;
            awards.append(award);
        }
    }
    return awards;
}

// Works on its own copy of the stored award and returns it unchanged when no candidate and no row
// matches.
MilestoneAward withRecordDetails(MilestoneAward stored, const QList<MilestoneAward>& candidates,
                                 const QList<SavingsWithTotalRow>& savings, const QList<DebtWithTotalRow>& debts) {
    for (const MilestoneAward& candidate : candidates) {
        // A candidate of the same key replaces the stored award completely, so it comes first: for
        // a recurring goal it also has the period's total, which the goal's row cannot give.
        if (candidate.key() == stored.key()) return candidate;
    }
    // Only badges tied to a record have an id in their key; a month or week key is not parsed.
    const std::optional<RecordKey> record = isRecordBadge(stored.badge) ? recordKeyOf(stored.earnedFor) : std::nullopt;
    if (!record) return stored;
    // The badge chooses the list, because a debt and a savings goal may share the same id.
    if (stored.badge == MilestoneBadge::debt) {
        if (const DebtWithTotalRow* row = rowOf(debts, record->id)) fillGoalDetails(stored, *row);
    } else if (const SavingsWithTotalRow* row = rowOf(savings, record->id)) {
        // An award of one period: the goal's whole total is not what that period saved.
        if (record->period) fillRecurringDetails(stored, *row);
        else fillGoalDetails(stored, *row);
    }
    return stored;
}

// On Wednesday 12 March 2025 last week's Monday is 3 March and the previous month starts on 1
// February, so the span runs from 1 February to the end of Sunday 16 March. The earlier start is
// taken because one load of rows serves both the week and the month checks.
std::pair<QDateTime, QDateTime> perfectPeriodSpan(const QDateTime& now) {
    const QDateTime lastWeekMonday = startOfWeek(localDayStart(now.date().addDays(-7)));
    return {std::min(lastWeekMonday, previousMonthStart(now)), endOfWeek(now)};
}

// The rows must cover perfectPeriodSpan, since a day without a row counts as not logged.
QList<MilestoneAward> perfectPeriodAwards(const QList<InputRow>& createdInSpan, const QDateTime& now) {
    const QSet<QDate> logged = loggedDaysOf(createdInSpan);
    QList<MilestoneAward> awards;
    // Seven calendar days back falls in last week whatever the weekday. For the current week only
    // today is excused, so with no later days logged it passes on Sunday at the earliest.
    for (const QDateTime& date : {localDayStart(now.date().addDays(-7)), now}) {
        const QList<WeekStreakCheck> week = checkWeekStreak(logged, date);
        if (std::all_of(week.begin(), week.end(), [](const WeekStreakCheck& d) { return d.check; }))
            awards.append({MilestoneBadge::perfectWeek, isoWeekKey(date)});
    }
    for (const QDateTime& date : {previousMonthStart(now), now}) {
        if (checkPerfectMonth(logged, date)) awards.append({MilestoneBadge::perfectMonth, monthKey(date)});
    }
    return awards;
}

bool judgesLastMonth(const QDateTime& now) { return now.date().day() <= 8; }

QDateTime previousMonthStart(const QDateTime& now) { return localDayStart(firstOfMonth(now.date()).addMonths(-1)); }

// The check and the key both take the month before now's, so an award given on 3 April 2025 is
// keyed 2025-03.
QList<MilestoneAward> budgetAwards(const QList<BudgetCategoryLinksFlatViewRow>& budgets,
                                   const QList<InputViewRow>& spending, const QDateTime& now) {
    if (budgets.isEmpty() || !budgetBadgeAwardCheck(budgets, spending, now)) return {};
    return {{MilestoneBadge::budget, monthKey(previousMonthStart(now))}};
}

// Compares only entries of one currency, so no amounts are converted or mixed. Entries outside the
// two months affect neither the choice of currency nor the sums.
bool spentLessEarned(const QList<SpendingEntry>& entries, const QDate& judgedMonth) {
    const QDate judged = firstOfMonth(judgedMonth);
    const QDate earlier = judged.addMonths(-1);
    auto monthOf = [](const SpendingEntry& e) { return firstOfMonth(e.day); };
    // The currency with the most entries in the two months; on a tie the one met first.
    QList<QString> order;
    QHash<QString, int> counts;
    for (const SpendingEntry& e : entries) {
        const QDate month = monthOf(e);
        if (month != judged && month != earlier) continue;
        if (!counts.contains(e.currency)) order.append(e.currency);
        ++counts[e.currency];
    }
    if (order.isEmpty()) return false;
    QString dominant = order.first();
    for (const QString& currency : order) {
        // Only a strictly higher count takes over, so on a tie the earlier currency stays.
        if (counts.value(currency) > counts.value(dominant)) dominant = currency;
    }
    int lastCount = 0, earlierCount = 0;
    double lastSum = 0, earlierSum = 0;
    for (const SpendingEntry& e : entries) {
        if (e.currency != dominant) continue;
        const QDate month = monthOf(e);
        if (month == judged) ++lastCount, lastSum += e.amount;
        else if (month == earlier) ++earlierCount, earlierSum += e.amount;
    }
    // Each month needs at least 10 entries, and the judged one at least 70% of the earlier count,
    // so that a month with little logged does not pass as thrift. Against 20 earlier entries, 13
    // are too few and 15 are enough.
    if (lastCount < 10 || earlierCount < 10 || lastCount < 0.7 * earlierCount) return false;
    // Equal sums earn nothing.
    return earlierSum > lastSum;
}

QList<MilestoneAward> spentLessAwards(const QList<InputViewRow>& ownExpenses, const QDateTime& now) {
    enum Column { Date, Amount, Currency, IsOnboarding };
    RowColumnReader columns({QLatin1StringView("date"), QLatin1StringView("amount"),
                             QLatin1StringView("wallet_currency_code"), QLatin1StringView("is_onboarding")});
    QList<SpendingEntry> entries;
    entries.reserve(ownExpenses.size());
    for (const InputViewRow& row : ownExpenses) {
        columns.setRow(row);
        const std::optional<QDate> day = RowDays::wallClockDay(columns.value(Date));
        const SqlValue& spent = columns.value(Amount);
        // Rows without a readable day or an amount, and those marked as onboarding, are left out
        // of the counts as well as the sums.
        if (!day || std::holds_alternative<std::monostate>(spent) || RowDays::isTrue(columns.value(IsOnboarding))) continue;
        const QString* text = std::get_if<QString>(&columns.value(Currency));
        // Rows without a currency code share the empty string and are weighed together as one
        // currency.
        entries.append({numberOf(spent), text ? *text : QString(), *day});
    }
    // The same moment gives the judged month and the award's key, so the two cannot differ.
    const QDateTime judged = previousMonthStart(now);
    if (!spentLessEarned(entries, judged.date())) return {};
    return {{MilestoneBadge::spentLess, monthKey(judged)}};
}
