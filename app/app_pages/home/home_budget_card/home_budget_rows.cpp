/*
 * Filters, orders and dates the card's budgets in functions without state of their own; the ratio
 * is also the sort key, and the caller passes in the present time.
 */
#include "app_pages/home/home_budget_card/home_budget_rows.h"

#include <QSet>
#include <algorithm>

#include "component/budget/budget_progress/budget_spent_ratio.h"

double homeBudgetRatio(const BudgetMultiCatInputStruct& budget) {
    return budgetSpentRatio(budget.inputSum(), budget.budgetAmount());
}

QList<BudgetMultiCatInputStruct> budgetsForSelectedWallets(const QList<BudgetMultiCatInputStruct>& budgets,
                                                           const QList<qint64>& selectedIds) {
    const QSet<qint64> selected(selectedIds.begin(), selectedIds.end());
    QList<BudgetMultiCatInputStruct> kept;
    for (const auto& budget : budgets) {
        QList<qint64> wallets = budget.walletIds();
        if (wallets.isEmpty()) wallets = {budget.walletId()};
        // One shared wallet is enough: wallets 3 and 7 match a selection of 7. An empty selection
        // keeps nothing.
        if (std::any_of(wallets.begin(), wallets.end(), [&](qint64 id) { return selected.contains(id); }))
            kept.append(budget);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return homeBudgetRatio(a) > homeBudgetRatio(b); });
    return kept;
}

std::optional<int> budgetDaysLeft(const std::optional<QDateTime>& endDate, const QDateTime& now) {
    if (!endDate) return std::nullopt;
    // Both moments become local dates first, so 23:50 to 00:10 the next day counts as 1 and the
    // last day itself as 0.
    const qint64 days = now.toLocalTime().date().daysTo(endDate->toLocalTime().date());
    if (days < 0) return std::nullopt;
    return int(days);
}
