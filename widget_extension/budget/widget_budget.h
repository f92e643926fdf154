#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class WidgetStoreSnapshot;
class WidgetTexts;

// One budget as the app writes it under "widget_budgets".
struct DovraBudget {
    qint64 id = 0;
    QString title;
    double amount = 0;
    double spent = 0;
    // spent / amount as the app computed it; the bar draws this value.
    double ratio = 0;
    QString symbol;
    QString recurrence;
    QString wallet;
    double start = 0;  // epoch milliseconds
    double end = 0;    // epoch milliseconds, 0 without an end
    // An income goal ("type" "Income"): going past its amount is good news. A budget
    // written without a type (an older app) is an expense budget.
    bool incomeGoal = false;
    bool operator==(const DovraBudget&) const = default;
};

// The stored budgets in stored order. All or nothing: one element that does not decode
// (a missing, null or mistyped member) empties the whole list, as does a store that
// cannot be read.
QList<DovraBudget> loadWidgetBudgets(const WidgetStoreSnapshot& store);
// The app's last budget write: a positive number of milliseconds, the whole text.
std::optional<QDateTime> readBudgetsUpdatedAt(const WidgetStoreSnapshot& store);
// The recurrence's label; any value but "daily", "weekly" and "biweekly" (exactly) is
// monthly.
QString recurrenceLabel(const DovraBudget& budget, const WidgetTexts& texts);
// "<wallet> · <recurrence label>", or the label alone without a wallet.
QString budgetSubtitle(const DovraBudget& budget, const WidgetTexts& texts);
