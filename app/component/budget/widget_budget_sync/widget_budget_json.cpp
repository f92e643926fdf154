/*
 * Serialises progress records into the JSON text the budget widget reads. listText ranks a copy of
 * the list by spent ratio, cuts it to the limit and passes each remaining budget to _toJson, which
 * fills in defaults for an empty symbol, an empty recurrence and missing dates. The ranking and
 * the written ratio share one helper, so the order agrees with the numbers in the text.
 */
#include "component/budget/widget_budget_sync/widget_budget_json.h"

#include <algorithm>

#include "component/budget/budget_progress/budget_progress_data.h"
#include "component/budget/budget_progress/budget_spent_ratio.h"

namespace WidgetBudgetJson {

namespace {

// A missing date is written as 0, so the key is present in every object.
qint64 epochMsOr0(const std::optional<QDateTime>& time) { return time ? time->toMSecsSinceEpoch() : 0; }

double ratioOf(const BudgetMultiCatInputStruct& b) { return budgetSpentRatio(b.inputSum(), b.budgetAmount()); }

}  // namespace

OrderedJsonObject _toJson(const BudgetMultiCatInputStruct& b, const QString& fallbackSymbol) {
    // The budget's own symbol wins, then the app's, then "$".
    const QString symbol = !b.currencySymbol().isEmpty() ? b.currencySymbol()
                           : !fallbackSymbol.isEmpty()   ? fallbackSymbol
                                                         : QStringLiteral("$");
    const QString recurrence = b.budgetRecurrence().isEmpty() ? QStringLiteral("monthly") : b.budgetRecurrence().toLower();
    OrderedJsonObject o;
    o.add(QStringLiteral("id"), b.budgetId())
        .add(QStringLiteral("title"), b.budgetTitle())
        .add(QStringLiteral("amount"), b.budgetAmount())
        .add(QStringLiteral("spent"), b.inputSum())
        .add(QStringLiteral("ratio"), ratioOf(b))
        .add(QStringLiteral("symbol"), symbol)
        .add(QStringLiteral("recurrence"), recurrence)
        .add(QStringLiteral("wallet"), b.walletName())
        .add(QStringLiteral("start"), epochMsOr0(b.startDate()))
        .add(QStringLiteral("end"), epochMsOr0(b.endDate()))
        .add(QStringLiteral("type"), isExpenseBudget(b) ? QStringLiteral("Expense") : QStringLiteral("Income"));
    return o;
}

QString listText(const QList<BudgetMultiCatInputStruct>& budgets, const QString& fallbackSymbol) {
    QList<BudgetMultiCatInputStruct> sorted = budgets;
    // Stable, so budgets with equal ratios keep the order they came in. Ratios of 0.2, 1.5 and 0.9
    // come out as 1.5, 0.9, 0.2.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return ratioOf(a) > ratioOf(b); });
    // The cut must follow the sort; made earlier, it could drop the most spent budgets.
    if (sorted.size() > kLimit) sorted.resize(kLimit);
    QList<OrderedJsonObject> objects;
    for (const auto& b : sorted) objects << _toJson(b, fallbackSymbol);
    return OrderedJsonObject::arrayOf(objects);
}

}  // namespace WidgetBudgetJson
