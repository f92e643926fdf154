#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "services/rewards/milestone_badge.h"

// Which badges the rows earn: each rule takes the rows the sweep read and the moment the
// sweep started, and gives candidate awards. A rule stores nothing and does not decide
// whether an award is new. Dates are local calendar dates.

// Whether a goal was reached in time: a positive target met by the reached amount, its
// completion day (none: today) not after the target day, and made more than 14 days ago.
bool goalEarned(const std::optional<QDateTime>& targetDate, const std::optional<QDateTime>& completedAt,
                const std::optional<QDateTime>& createdAt, std::optional<double> target,
                std::optional<double> reached, const QDateTime& now);

// One-off savings goals ("challenge" and "recurring" goals are not) and debts reached in time.
QList<MilestoneAward> savingsGoalAwards(const QList<SavingsWithTotalRow>& goals, const QDateTime& now);
QList<MilestoneAward> debtAwards(const QList<DebtWithTotalRow>& debts, const QDateTime& now);

// The recurring goals with a positive target, which the recurring rule judges.
QList<SavingsWithTotalRow> judgedRecurringGoals(const QList<SavingsWithTotalRow>& goals);
// The first day the recurring rule needs deposits from: the earlier of last week's
// Monday and the start of the previous monthly period.
QDateTime recurringDepositsStart(const QDateTime& now, std::optional<qint64> monthStart);
// Recurring goals whose target was met in the previous or the current period (weekly
// or monthly from the month-start day), by the deposits dated in it.
QList<MilestoneAward> recurringSavingsAwards(const QList<SavingsWithTotalRow>& recurringGoals,
                                             const QList<InputSavingsViewRow>& deposits,
                                             std::optional<qint64> monthStart, const QDateTime& now);

// An award read back from the store (its badge and key alone) with the details a fresh
// award of its goal or debt carries: the candidate of the same key, else what its record's
// row tells (of a past period of a recurring goal, all but that period's total). An award
// of another badge, or of a record gone, is as it was.
MilestoneAward withRecordDetails(MilestoneAward stored, const QList<MilestoneAward>& candidates,
                                 const QList<SavingsWithTotalRow>& savings, const QList<DebtWithTotalRow>& debts);

// The span of creation times the perfect-period rule reads: from the earlier of last
// week's Monday and the 1st of the previous month, to this week's Sunday 23:59:59.
std::pair<QDateTime, QDateTime> perfectPeriodSpan(const QDateTime& now);
// Last and this week with every day logged, then the previous and this month.
QList<MilestoneAward> perfectPeriodAwards(const QList<InputRow>& createdInSpan, const QDateTime& now);

// Whether the budget and spent-less rules run: on the 1st to the 8th day of a month.
bool judgesLastMonth(const QDateTime& now);
// The first day of the month before now's, 00:00 local.
QDateTime previousMonthStart(const QDateTime& now);
// Every budget kept in the previous month: one award for that month, or none.
QList<MilestoneAward> budgetAwards(const QList<BudgetCategoryLinksFlatViewRow>& budgets,
                                   const QList<InputViewRow>& spending, const QDateTime& now);

// One expense as the spent-less rule weighs it.
struct SpendingEntry {
    double amount = 0;
    QString currency;
    QDate day;  // its wall-clock date
};
// Whether less was spent in the judged month (its first day) than in the month before,
// in the currency with the most entries, with enough entries in both months to compare.
bool spentLessEarned(const QList<SpendingEntry>& entries, const QDate& judgedMonth);
// The user's expense rows of the two months before now's: an award for the previous month, or none.
QList<MilestoneAward> spentLessAwards(const QList<InputViewRow>& ownExpenses, const QDateTime& now);
