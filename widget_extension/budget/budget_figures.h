#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

#include "widget_extension/budget/widget_budget.h"
#include "widget_extension/common/widget_text_colors.h"

class WidgetTexts;

// "-" for a value below 0, the symbol, then the whole amount in en_US grouping, a half
// rounded away from zero: ("$", 1234.5) is "$1,235", -20 is "-$20", 0.4 is "$0".
QString formatWidgetAmount(const QString& symbol, double value);

// How far a budget is used, as its bar shows the stored ratio.
enum class BudgetBarState { OnTrack, NearLimit, Over };
struct BudgetBarFill {
    BudgetBarState state;
    double fraction;  // of the track's width, 0 to 1
};
// Below 0.8 on track, 0.8 up to 1 near the limit, above 1 over (a full bar). An income
// goal is on track however far it got: reaching and passing it is good news.
BudgetBarFill budgetBarFill(double ratio, bool incomeGoal = false);

// What is left (amount - spent), or how much it is over; `alarming` for an expense
// budget that is over, never for an income goal.
struct BudgetRemaining {
    bool over;
    bool alarming;
    QString caption;  // "left" or "over"
    QString amount;   // the size of what is left or over
};
BudgetRemaining budgetRemaining(const DovraBudget& budget, const WidgetTexts& texts);

// The period ended more than a day before `now` (a budget without an end never does).
bool isBudgetStale(const DovraBudget& budget, const QDateTime& now);

namespace BudgetColors {
QColor track(WidgetAppearance a);
QColor bar(BudgetBarState state, WidgetAppearance a);
}  // namespace BudgetColors
