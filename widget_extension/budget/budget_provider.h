#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "widget_extension/budget/budget_entities.h"
#include "widget_extension/budget/widget_budget.h"
#include "widget_extension/common/widget_timeline.h"

struct WidgetSource;

// The budget widget's configuration: the budget picked, none (never set) or Automatic
// following the most used one.
struct SelectBudgetIntent {
    std::optional<BudgetEntity> budget;

    // The configuration of a stored choice: a budget id in decimal ("-1" Automatic);
    // none or anything else is no choice.
    static SelectBudgetIntent forChosenId(const std::optional<QString>& chosenId);
};

struct DovraBudgetEntry {
    QDateTime date;
    std::optional<DovraBudget> primary;  // none when signed out or nothing is stored
    QList<DovraBudget> others;           // at most three, the primary first
    std::optional<QDateTime> lastUpdate;
    bool isLoggedIn = false;
    bool hasNoBudgets = false;
};

// The chosen budget when it is still stored (its first match), else the first stored
// (the app writes them most spent first); none for an empty list.
std::optional<DovraBudget> choosePrimaryBudget(const std::optional<BudgetEntity>& chosen,
                                               const QList<DovraBudget>& budgets);
// One fresh read of the store: signed out has both flags false, signed in without
// budgets both true.
DovraBudgetEntry makeBudgetEntry(const WidgetSource& source, const SelectBudgetIntent& configuration,
                                 const QDateTime& now);
// Groceries, Eating out and Transport, made once per process.
const DovraBudgetEntry& budgetPlaceholderSample();

// One entry and a new timeline three hours later; the app's reload asks sooner.
struct DovraBudgetProvider {
    static DovraBudgetEntry snapshot(const WidgetSource& source, const SelectBudgetIntent& configuration,
                                     const QDateTime& now, bool preview);
    static WidgetTimeline<DovraBudgetEntry> timeline(const WidgetSource& source,
                                                     const SelectBudgetIntent& configuration, const QDateTime& now);
};
