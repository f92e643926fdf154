#pragma once

#include <QList>
#include <QString>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "kivo/util/ordered_json_object.h"

// The budget widget's list: one object per budget (id, title, amount, spent, ratio,
// symbol, recurrence, wallet, start, end, and type: "Expense" for a budget, "Income" for
// an income goal), the most spent first, at most 25.
namespace WidgetBudgetJson {

inline constexpr int kLimit = 25;

// One budget; `fallbackSymbol` is the app's shown currency's, for a budget without one.
OrderedJsonObject _toJson(const BudgetMultiCatInputStruct& budget, const QString& fallbackSymbol);
// The widget's text of the budgets: "[]" when there are none.
QString listText(const QList<BudgetMultiCatInputStruct>& budgets, const QString& fallbackSymbol);

}  // namespace WidgetBudgetJson
