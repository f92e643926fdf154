/*
 * Chooses which budgets a widget entry shows and wraps the entry in a snapshot or a timeline. The
 * stored choice becomes an intent, and makeBudgetEntry reads the store once and hands that
 * intent's budget to choosePrimaryBudget. A preview skips the store and shows fixed sample
 * budgets.
 */
#include "widget_extension/budget/budget_provider.h"

#include <algorithm>

#include "widget_extension/common/widget_read.h"

SelectBudgetIntent SelectBudgetIntent::forChosenId(const std::optional<QString>& chosenId) {
    if (!chosenId) return {};
    bool ok = false;
    const qint64 id = chosenId->toLongLong(&ok);
    if (!ok) return {};
    // Only the id is filled in, which is enough because choosePrimaryBudget compares nothing else.
    return {BudgetEntity{id, {}, {}}};
}

std::optional<DovraBudget> choosePrimaryBudget(const std::optional<BudgetEntity>& chosen,
                                               const QList<DovraBudget>& budgets) {
    if (chosen && chosen->id != BudgetEntity::kAutomaticId) {
        const auto match = std::find_if(budgets.begin(), budgets.end(),
                                        [&](const DovraBudget& b) { return b.id == chosen->id; });
        if (match != budgets.end()) return *match;
    }
    if (budgets.isEmpty()) return std::nullopt;
    return budgets.first();
}

DovraBudgetEntry makeBudgetEntry(const WidgetSource& source, const SelectBudgetIntent& configuration,
                                 const QDateTime& now) {
    const WidgetStoreSnapshot store = WidgetStoreSnapshot::read(source.storeFolder);
    const QList<DovraBudget> budgets = loadWidgetBudgets(store);
    DovraBudgetEntry entry;
    entry.date = now;
    entry.lastUpdate = readBudgetsUpdatedAt(store);
    entry.isLoggedIn = isWidgetLoggedIn(store);
    if (!entry.isLoggedIn || budgets.isEmpty()) {
        entry.hasNoBudgets = entry.isLoggedIn;
        return entry;
    }
    // The list is not empty past the return above, so this yields a budget and the dereference
    // below is valid.
    entry.primary = choosePrimaryBudget(configuration.budget, budgets);
    QList<DovraBudget> ordered{*entry.primary};
    for (const DovraBudget& budget : budgets)
        if (budget.id != entry.primary->id) ordered.append(budget);
    // The three include the primary: stored ids 4, 7, 9, 2 with 9 chosen are ordered 9, 4, 7, 2
    // and cut to 9, 4, 7.
    entry.others = ordered.mid(0, 3);
    return entry;
}

const DovraBudgetEntry& budgetPlaceholderSample() {
    // Built on the first call and kept, so its date is that call's time and not the now passed to
    // snapshot.
    static const DovraBudgetEntry sample = [] {
        const QDateTime made = QDateTime::currentDateTimeUtc();
        const QString usd = QStringLiteral("$");
        const QString monthly = QStringLiteral("monthly");
        const QString personal = QStringLiteral("Personal");
        DovraBudgetEntry e;
        e.date = made;
        e.lastUpdate = made;
        // The ratio is written out because the bar does not compute it: 340 / 500 is 0.68. An end
        // of 0 keeps the sample from going stale.
        e.primary = DovraBudget{1, QStringLiteral("Groceries"), 500, 340, 0.68, usd, monthly, personal, 0, 0};
        e.others = {DovraBudget{2, QStringLiteral("Eating out"), 200, 176, 0.88, usd, monthly, personal, 0, 0},
                    DovraBudget{3, QStringLiteral("Transport"), 150, 60, 0.4, usd, monthly, personal, 0, 0}};
        e.isLoggedIn = true;
        return e;
    }();
    return sample;
}

DovraBudgetEntry DovraBudgetProvider::snapshot(const WidgetSource& source, const SelectBudgetIntent& configuration,
                                               const QDateTime& now, bool preview) {
    if (preview) return budgetPlaceholderSample();
    return makeBudgetEntry(source, configuration, now);
}

WidgetTimeline<DovraBudgetEntry> DovraBudgetProvider::timeline(const WidgetSource& source,
                                                               const SelectBudgetIntent& configuration,
                                                               const QDateTime& now) {
    return {{makeBudgetEntry(source, configuration, now)}, ReloadPolicy::afterDate(now.addSecs(3 * 3600))};
}
