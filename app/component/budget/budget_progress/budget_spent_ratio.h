#pragma once

#include <QString>

// The share of a budget that was used: spent over the budget amount; without a budget
// amount, 1 when anything was spent and 0 otherwise; 0 when it is not a number. Bars
// clamp it to 0...1; the percentage shows it as it is.
double budgetSpentRatio(double spent, double budget);
// The ratio as a whole percentage: "150%", "-20%".
QString budgetPercentText(double ratio);
