/*
 * Decodes the budgets stored as JSON and makes their recurrence and subtitle texts. Each array
 * element goes through decodeBudget, and a nullopt from it makes arrayOf return an empty list. The
 * update time comes from a separate key, so it can be present while the list is empty.
 */
#include "widget_extension/budget/widget_budget.h"

#include "widget_extension/common/epoch_text.h"
#include "widget_extension/common/strict_json.h"
#include "widget_extension/common/widget_texts.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store_snapshot.h"

namespace {

std::optional<DovraBudget> decodeBudget(const QJsonObject& o) {
    const auto id = StrictJson::integer(o, "id");
    const auto title = StrictJson::text(o, "title");
    const auto amount = StrictJson::number(o, "amount");
    const auto spent = StrictJson::number(o, "spent");
    const auto ratio = StrictJson::number(o, "ratio");
    const auto symbol = StrictJson::text(o, "symbol");
    const auto recurrence = StrictJson::text(o, "recurrence");
    const auto wallet = StrictJson::text(o, "wallet");
    const auto start = StrictJson::number(o, "start");
    const auto end = StrictJson::number(o, "end");
    // This tests presence, not value, so a spent of 0 or an empty wallet passes. It must come
    // before the dereferences below.
    if (!id || !title || !amount || !spent || !ratio || !symbol || !recurrence || !wallet || !start || !end)
        return std::nullopt;
    // Absent in what an older app wrote; when present it must be a text.
    const bool typed = o.contains(QLatin1String("type"));
    const auto type = StrictJson::text(o, "type");
    // A null type is contained but is no text, so it fails here; an absent one passes.
    if (typed && !type) return std::nullopt;
    // The values are matched by position, so their order must follow DovraBudget's fields;
    // swapping two of the doubles would still compile.
    return DovraBudget{*id,     *title, *amount, *spent, *ratio, *symbol, *recurrence, *wallet,
                       *start,  *end,   type.value_or(QString()) == u"Income"};
}

}  // namespace

QList<DovraBudget> loadWidgetBudgets(const WidgetStoreSnapshot& store) {
    return StrictJson::arrayOf<DovraBudget>(store.text(WidgetKeys::budgets), decodeBudget);
}

std::optional<QDateTime> readBudgetsUpdatedAt(const WidgetStoreSnapshot& store) {
    return EpochText::positiveMoment(store.text(WidgetKeys::budgetsUpdated));
}

QString recurrenceLabel(const DovraBudget& budget, const WidgetTexts& texts) {
    if (budget.recurrence == u"daily") return texts.localizedWidgetString(QStringLiteral("widget_budget_daily"));
    if (budget.recurrence == u"weekly") return texts.localizedWidgetString(QStringLiteral("widget_budget_weekly"));
    if (budget.recurrence == u"biweekly") return texts.localizedWidgetString(QStringLiteral("widget_budget_biweekly"));
    // "Weekly" or an unknown value such as "yearly" ends here too, so a new recurrence needs its
    // own test above.
    return texts.localizedWidgetString(QStringLiteral("widget_budget_monthly"));
}

QString budgetSubtitle(const DovraBudget& budget, const WidgetTexts& texts) {
    if (budget.wallet.isEmpty()) return recurrenceLabel(budget, texts);
    return budget.wallet + QStringLiteral(" · ") + recurrenceLabel(budget, texts);
}
