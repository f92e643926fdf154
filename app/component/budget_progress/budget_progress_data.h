#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/input_view.h"

// An amount in one currency expressed in another; none when no rate is known.
using BudgetAmountConversion =
    std::function<std::optional<double>(const QString& fromCode, const QString& toCode, double amount)>;

// One progress record per budget from its flat rows (one per budget, wallet and
// category) and the transactions that may count: the budget's period holding `now`, the
// amount counted in it and the budget's wallets and categories. Records keep the order
// in which budgets first appear. None when there are no budget rows.
//
// A transaction counts when it is dated inside the period, in one of the budget's
// categories and, unless the budget names no wallet, in one of its wallets. An amount in
// a wallet currency other than the budget's is converted; without a rate it is left out.
std::optional<QList<BudgetMultiCatInputStruct>> getBudgetMultiCatInputData(
    const std::optional<QList<BudgetCategoryLinksFlatViewRow>>& budgetRows,
    const std::optional<QList<InputViewRow>>& transactions, const QDateTime& now,
    const BudgetAmountConversion& convert = {});
