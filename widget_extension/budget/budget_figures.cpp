/*
 * Turns a budget's numbers into what a widget draws: amount text, bar state and width, remaining
 * amount, staleness and colours. The bar works from the stored ratio, while the remaining amount
 * is computed from amount and spent.
 */
#include "widget_extension/budget/budget_figures.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "widget_extension/common/widget_texts.h"

namespace {

QColor pick(WidgetAppearance a, QColor dark, QColor light) { return a == WidgetAppearance::Dark ? dark : light; }

}  // namespace

QString formatWidgetAmount(const QString& symbol, double value) {
    static const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    // std::round takes halves away from zero.
    const double whole = std::round(std::fabs(value));
    // NaN and infinity have no digits to print and end up as "0".
    QString digits = std::isfinite(whole) ? enUS.toString(whole, 'f', 0) : QString();
    if (digits.isEmpty()) digits = QStringLiteral("0");
    return (value < 0 ? QStringLiteral("-") : QString()) + symbol + digits;
}

BudgetBarFill budgetBarFill(double ratio, bool incomeGoal) {
    if (incomeGoal) return {BudgetBarState::OnTrack, std::clamp(ratio, 0.0, 1.0)};
    // Exactly 1 is not over: it falls to the next test and fills the bar as NearLimit.
    if (ratio > 1) return {BudgetBarState::Over, 1};
    if (ratio >= 0.8) return {BudgetBarState::NearLimit, ratio};
    return {BudgetBarState::OnTrack, ratio > 0 ? ratio : 0};
}

BudgetRemaining budgetRemaining(const DovraBudget& budget, const WidgetTexts& texts) {
    const double remaining = budget.amount - budget.spent;
    const bool over = remaining < 0;
    // With amount 200 and spent 230, remaining is -30: the caption says over and the amount is
    // formatted from 30, without a minus sign.
    return {over, over && !budget.incomeGoal, texts.localizedWidgetString(over ? QStringLiteral("widget_budget_over")
                                                   : QStringLiteral("widget_budget_left")),
            formatWidgetAmount(budget.symbol, std::fabs(remaining))};
}

bool isBudgetStale(const DovraBudget& budget, const QDateTime& now) {
    if (!(budget.end > 0)) return false;
    // The limit is strict: with an end of 1,000,000,000 the budget is first stale at
    // 1,086,400,001.
    return double(now.toMSecsSinceEpoch()) > budget.end + 86400.0 * 1000;
}

namespace BudgetColors {

QColor track(WidgetAppearance a) {
    return pick(a, QColor::fromRgbF(0.24f, 0.26f, 0.28f), QColor::fromRgbF(0.90f, 0.92f, 0.93f));
}

QColor bar(BudgetBarState state, WidgetAppearance a) {
    switch (state) {
    case BudgetBarState::OnTrack:
        return pick(a, QColor::fromRgbF(0.20f, 0.83f, 0.87f), QColor::fromRgbF(0.08f, 0.77f, 0.81f));
    case BudgetBarState::NearLimit:
        return pick(a, QColor::fromRgbF(1.0f, 0.85f, 0.42f), QColor::fromRgbF(0.98f, 0.81f, 0.35f));
    case BudgetBarState::Over: break;
    }
    return pick(a, QColor::fromRgbF(1.0f, 0.45f, 0.48f), QColor::fromRgbF(1.0f, 0.35f, 0.39f));
}

}  // namespace BudgetColors
