/*
 * Turns a budget entry into the map its view reads, with amounts, captions and colours already
 * worked out. budgetViewModel settles the colours first, then either returns a message map early
 * or builds its rows through budgetRow. That early return is also what makes the later
 * dereferences of the primary budget valid.
 */
#include "widget_extension/views/budget_view_model.h"

#include "widget_extension/budget/budget_figures.h"
#include "widget_extension/common/short_time.h"
#include "widget_extension/common/widget_texts.h"
#include "widget_extension/views/view_colors.h"

namespace {

// The amount and the bar take their colours from separate answers: remaining.alarming decides the
// first, fill.state the second, so one can show the over colour without the other.
QVariantMap budgetRow(const DovraBudget& budget, const WidgetTexts& texts, WidgetAppearance a) {
    const BudgetRemaining remaining = budgetRemaining(budget, texts);
    const BudgetBarFill fill = budgetBarFill(budget.ratio, budget.incomeGoal);
    return {{QStringLiteral("title"), budget.title},
            {QStringLiteral("subtitle"), budgetSubtitle(budget, texts)},
            {QStringLiteral("caption"), remaining.caption},
            {QStringLiteral("amount"), remaining.amount},
            {QStringLiteral("amountColor"), remaining.alarming ? BudgetColors::bar(BudgetBarState::Over, a)
                                                           : WidgetTextColors::primary(a)},
            {QStringLiteral("barColor"), BudgetColors::bar(fill.state, a)},
            {QStringLiteral("barFraction"), fill.fraction},
            {QStringLiteral("spentLine"),
             texts.format(QStringLiteral("widget_budget_spent_of"), formatWidgetAmount(budget.symbol, budget.spent),
                          formatWidgetAmount(budget.symbol, budget.amount))}};
}

}  // namespace

QVariantMap budgetViewModel(const DovraBudgetEntry& entry, WidgetFamily family, const WidgetTexts& texts,
                            WidgetAppearance appearance, const QLocale& device, const QTimeZone& zone) {
    QVariantMap colors = sharedViewColors(appearance);
    colors.insert(QStringLiteral("track"), BudgetColors::track(appearance));
    QVariantMap m{{QStringLiteral("colors"), colors}};
    // A signed-in entry without a primary gets the no-budgets text even when hasNoBudgets is
    // false. The map then holds only colors, layout and message, so a reader must check layout
    // before using rows or title.
    if (!entry.isLoggedIn || entry.hasNoBudgets || !entry.primary) {
        m.insert(QStringLiteral("layout"), QStringLiteral("message"));
        m.insert(QStringLiteral("message"),
                 texts.localizedWidgetString(entry.isLoggedIn ? QStringLiteral("widget_budget_none")
                                                              : QStringLiteral("widget_logged_out_message")));
        return m;
    }
    const bool small = family == WidgetFamily::Small;
    QVariantList rows;
    if (small) {
        rows.append(budgetRow(*entry.primary, texts, appearance));
    } else {
        // Outside the small family the rows are exactly entry.others in its order: the primary is
        // not added here, and an empty list gives no rows.
        for (const DovraBudget& budget : entry.others) rows.append(budgetRow(budget, texts, appearance));
    }
    m.insert(QStringLiteral("layout"), small ? QStringLiteral("small") : QStringLiteral("medium"));
    m.insert(QStringLiteral("rows"), rows);
    m.insert(QStringLiteral("title"), texts.localizedWidgetString(QStringLiteral("widget_budget_title")));
    m.insert(QStringLiteral("updatedTime"), entry.lastUpdate ? shortTimeText(entry.lastUpdate, device, zone) : QString());
    // The primary decides the note in both layouts, measured against the entry's own date and not
    // the clock, so an entry gives the same note whenever it is drawn.
    m.insert(QStringLiteral("stale"), isBudgetStale(*entry.primary, entry.date)
                                          ? texts.localizedWidgetString(QStringLiteral("widget_budget_stale"))
                                          : QString());
    return m;
}
