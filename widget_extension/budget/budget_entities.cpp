/*
 * Turns stored budgets into the choices a budget widget offers, either as a flat list for looking
 * up ids or as sections for the picker. Both start with the same Automatic entity, whose title
 * comes from the widget texts. The queries at the end read the source and pass these builders what
 * they need.
 */
#include "widget_extension/budget/budget_entities.h"

#include "widget_extension/common/entities_for_ids.h"
#include "widget_extension/common/widget_read.h"

BudgetEntity automaticBudgetEntity(const WidgetTexts& texts) {
    return {BudgetEntity::kAutomaticId, texts.localizedWidgetString(QStringLiteral("widget_budget_automatic")), {}};
}

QList<BudgetEntity> allBudgetEntities(const QList<DovraBudget>& budgets, const WidgetTexts& texts) {
    QList<BudgetEntity> entities{automaticBudgetEntity(texts)};
    for (const DovraBudget& budget : budgets)
        entities.append({budget.id, budget.title, budgetSubtitle(budget, texts)});
    return entities;
}

QList<BudgetPickerSection> budgetPickerSections(const QList<DovraBudget>& budgets, const WidgetTexts& texts) {
    const BudgetEntity automatic = automaticBudgetEntity(texts);
    QList<BudgetPickerSection> sections{{automatic.title, {{automatic, automatic.title, {}}}}};
    const QString other = texts.localizedWidgetString(QStringLiteral("widget_budget_other"));
    for (const DovraBudget& budget : budgets) {
        const QString group = budget.wallet.isEmpty() ? other : budget.wallet;
        // The search skips the first section, so a wallet named like the Automatic title still
        // gets a section of its own. Wallets A, none, B, A give Automatic, A with two items,
        // Other, B.
        auto section = std::find_if(sections.begin() + 1, sections.end(),
                                    [&](const BudgetPickerSection& s) { return s.title == group; });
        if (section == sections.end()) {
            sections.append({group, {}});
            // Appending may move the list's storage, so the iterator is taken again from the new
            // end.
            section = sections.end() - 1;
        }
        const BudgetEntity entity{budget.id, budget.title, budgetSubtitle(budget, texts)};
        section->items.append({entity, budget.title, recurrenceLabel(budget, texts)});
    }
    return sections;
}

QList<BudgetEntity> BudgetEntityQuery::entitiesFor(const WidgetSource& source, const QList<qint64>& ids) {
    const WidgetRead read = WidgetRead::of(source);
    // Automatic is part of this list, so id -1 finds an entity even when no budget is stored.
    const QList<BudgetEntity> all = allBudgetEntities(loadWidgetBudgets(read.store), read.texts);
    return entitiesForIds(all, ids);
}

QList<BudgetPickerSection> BudgetEntityQuery::suggestedEntities(const WidgetSource& source) {
    const WidgetRead read = WidgetRead::of(source);
    return budgetPickerSections(loadWidgetBudgets(read.store), read.texts);
}

BudgetEntity BudgetEntityQuery::defaultResult(const WidgetSource& source) {
    return automaticBudgetEntity(WidgetRead::of(source).texts);
}
