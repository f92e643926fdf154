#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "component/budget/budget_progress/budget_progress_data.h"

// How the home budget card picks, orders and reads its budgets.

// The spent share: spent over the amount; without an amount 1 when anything was spent.
double homeBudgetRatio(const BudgetMultiCatInputStruct& budget);
// The budgets that cover a selected wallet (their wallet ids, else their one wallet
// id), the most spent first; equal ratios keep the source order.
QList<BudgetMultiCatInputStruct> budgetsForSelectedWallets(const QList<BudgetMultiCatInputStruct>& budgets,
                                                           const QList<qint64>& selectedIds);
// Calendar days from today to the period's last day; none without an end date or
// once it has passed. Counted by date, so a night with a clock change counts as one.
std::optional<int> budgetDaysLeft(const std::optional<QDateTime>& endDate, const QDateTime& now);
