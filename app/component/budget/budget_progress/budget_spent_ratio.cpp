/*
 * Turns spent and budgeted amounts into a ratio and its percentage text: 50 of 200 gives 0.25,
 * then "25%".
 */
#include "component/budget/budget_progress/budget_spent_ratio.h"

#include <cmath>

#include "kivo/custom_functions/format_number.h"

double budgetSpentRatio(double spent, double budget) {
    if (budget <= 0) return spent > 0 ? 1.0 : 0.0;
    const double ratio = spent / budget;
    // An infinite or NaN quotient becomes 0, so callers get a finite number.
    return std::isfinite(ratio) ? ratio : 0.0;
}

QString budgetPercentText(double ratio) {
    const QString number =
        formatNumber(ratio * 100, FormatType::custom, DecimalType::automatic, QStringLiteral("###"), QString());
    return (number.isEmpty() ? QStringLiteral("0") : number) + QStringLiteral("%");
}
