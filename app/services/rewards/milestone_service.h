#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "services/rewards/milestone_badge.h"

// The signed-in user's milestone badges: which ones the data earns (the award rules),
// each stored once in the backend however often and from wherever the check runs
// (the backend's unique key), the per-badge counters recounted from the stored awards,
// and the queue of awards not yet celebrated. Signed out, nothing is read or sent.
// Backend failures reach the caller.
class MilestoneService {
public:
    static constexpr qint64 kSweepThrottleSecs = 600;

    // Checks every rule and stores the new awards, which it returns. Unforced, it runs
    // at most once in 600 seconds (a failed sweep counts); the budget and spent-less
    // rules run on the 1st to the 8th day of a month only.
    static QCoro::Task<QList<MilestoneAward>> sweep(bool force = false);
    // Checks the goal badges only, never throttled; storing something raises the generation.
    static QCoro::Task<QList<MilestoneAward>> sweepGoals();
    // The number of stored awards per badge (a badge without one is absent).
    static QCoro::Task<QMap<MilestoneBadge, int>> badgeCounts();
    // The awards not yet celebrated, oldest first, with their badge and key only.
    static QCoro::Task<QList<MilestoneAward>> unseenAwards();
    // The awards with the details a fresh award of their goal or debt has (title, amounts,
    // dates, symbol), read again from those records: the store keeps the badge and key
    // only. Reads nothing when none is a goal's or a debt's, or signed out.
    static QCoro::Task<QList<MilestoneAward>> withDetails(QList<MilestoneAward> awards);
    // Stamps each award seen, one after another.
    static QCoro::Task<void> markSeen(QList<MilestoneAward> awards);

    // Grows whenever new awards may be waiting to be celebrated; the home page drains
    // the celebration queue when it changed.
    static int generation();
    static std::optional<QDateTime> lastSweepAt();
    // A write touched savings or debts: the next unforced sweep runs at once, and the
    // home page looks for celebrations again.
    static void recheck();
    static void resetForTesting();

    // What one sweep reads, each relation once. The rules read the entry lists column
    // by place (RowColumnReader), as the local database typed them or from the JSON.
    struct SweepRows {
        QList<SavingsWithTotalRow> savings;
        QList<DebtWithTotalRow> debts;
        std::optional<qint64> monthStart;
        QList<InputSavingsViewRow> recurringDeposits;
        QList<InputRow> createdEntries;
        bool judgesLastMonth = false;
        QList<BudgetCategoryLinksFlatViewRow> budgets;
        QList<InputViewRow> budgetSpending;
        QList<InputViewRow> ownExpenses;
    };
    // The candidates of the rows, in rule order: goals (savings, recurring, debts), the
    // perfect week and month, then last month's budget and spent-less.
    static QList<MilestoneAward> sweepCandidates(const SweepRows& rows, const QDateTime& now);
    // The goal badges of the rows.
    static QList<MilestoneAward> goalCandidates(const SweepRows& rows, const QDateTime& now);

private:
    static QCoro::Task<QList<MilestoneAward>> storeNew(QString userId, QList<MilestoneAward> candidates);
};
