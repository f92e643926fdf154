#pragma once

#include <QList>
#include <QString>

#include "widget_extension/budget/widget_budget.h"

struct WidgetSource;

// A budget the user can pick for a budget widget; id -1 is Automatic, which follows the
// first stored budget.
struct BudgetEntity {
    static constexpr qint64 kAutomaticId = -1;
    qint64 id = kAutomaticId;
    QString title;
    QString subtitle;
    bool operator==(const BudgetEntity&) const = default;
};

// One row of the choice list: the entity and what the row shows.
struct BudgetPickerItem {
    BudgetEntity entity;
    QString title;
    QString subtitle;
};

struct BudgetPickerSection {
    QString title;
    QList<BudgetPickerItem> items;
};

BudgetEntity automaticBudgetEntity(const WidgetTexts& texts);
// Automatic, then one entity per stored budget in stored order.
QList<BudgetEntity> allBudgetEntities(const QList<DovraBudget>& budgets, const WidgetTexts& texts);
// Automatic alone, then one section per wallet in order of first appearance (budgets
// without a wallet under "Other"); an item's subtitle is the recurrence only, as the
// section already names the wallet.
QList<BudgetPickerSection> budgetPickerSections(const QList<DovraBudget>& budgets, const WidgetTexts& texts);

// The configuration's queries; each reads the store anew.
struct BudgetEntityQuery {
    // For each id in the order asked, the first entity with it; ids of budgets no longer
    // stored give nothing.
    static QList<BudgetEntity> entitiesFor(const WidgetSource& source, const QList<qint64>& ids);
    static QList<BudgetPickerSection> suggestedEntities(const WidgetSource& source);
    static BudgetEntity defaultResult(const WidgetSource& source);
};
