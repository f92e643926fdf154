/*
 * Works out a savings goal's card in one pass: the saved sum comes first, then the ratio and the
 * achieved flag, then the texts that depend on them. A recurring goal adds up the deposits that
 * fall in its current period, while a one-off goal takes the total already in its row. The two
 * kinds part again at the end, where each fills its own lines and chips. The view then gets the
 * result as a flat map.
 */
#include "app_pages/goals/savings/savings_goal_card/savings_goal_card_figures.h"

#include <algorithm>

#include "app_state.h"
#include "component/budget/budget_progress/budget_spent_ratio.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/internationalization/ff_localizations.h"
#include "app_pages/goals/savings/savings_strings.h"

namespace {

QString amountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

// The list may hold deposits of other goals, which are skipped along with rows that lack a date or
// an amount. Both bounds count as inside the period. Amounts are added with their sign, so a
// withdrawal stored as a negative amount lowers the sum.
double periodSum(const QList<InputSavingsViewRow>& deposits, qint64 goalId, const QDateTime& start,
                 const QDateTime& end) {
    double sum = 0;
    for (const InputSavingsViewRow& d : deposits) {
        if (d.savingsId() != goalId || !d.date() || !d.amount()) continue;
        if (*d.date() >= start && *d.date() <= end) sum += *d.amount();
    }
    return sum;
}

}  // namespace

SavingsGoalCardFigures savingsGoalCardFigures(const SavingsWithTotalRow& goal, const QList<InputSavingsViewRow>& deposits,
                                              std::optional<int> monthStart, const QDateTime& now) {
    const FFLocalizations l = FFLocalizations::of();
    const QString& language = l.languageCode();
    SavingsGoalCardFigures f;
    f.recurring = goal.type() == QStringLiteral("recurring");
    f.target = goal.achieveAmount().value_or(0);
    const std::optional<QString> recurrence = goal.recurrence();
    if (f.recurring) {
        const bool weekly = isWeeklyRecurrence(recurrence);
        f.periodStart = recurringSavingsPeriodStart(now, monthStart, weekly);
        // The end is derived from the start, so the start has to be set first, and the sum below
        // needs both.
        f.periodEnd = recurringSavingsPeriodEnd(f.periodStart, monthStart, weekly);
        f.saved = periodSum(deposits, goal.id().value_or(0), f.periodStart, f.periodEnd);
    } else {
        f.saved = goal.totalAmount().value_or(0);
    }
    // Without the check on the target, a goal with a target of 0 would count as achieved with
    // nothing saved.
    f.achieved = f.target > 0 && f.saved >= f.target;
    const double ratio = f.target > 0 ? f.saved / f.target : 0;
    // The bar is held between 0 and 1 while the percent text is made from the unclamped ratio: 50
    // saved of 40 gives a ratio of 1.25 and a full bar, and a sum below 0 gives an empty bar.
    f.barRatio = f.achieved ? 1.0 : std::clamp(ratio, 0.0, 1.0);
    f.percentText = budgetPercentText(ratio);
    const QString title = goal.title().value_or(QString());
    f.title = title.isEmpty() ? QStringLiteral("title") : title;

    const QString symbol = goal.currencySymbol().value_or(QString());
    // "Saved " saved " / " target " "
    const QStringList amountKeys = f.recurring ? QStringList{"8od38o12", "nvohfi8n", "6uviwc1q"}
                                               : QStringList{"rz1m6xa4", "celv0b6w", "ysu8lggs"};
    f.amountLine = l.getText(amountKeys[0]) + amountText(f.saved, symbol) + l.getText(amountKeys[1]) +
                   amountText(f.target, symbol) + l.getText(amountKeys[2]);

    // One-off goals end in this branch, so their repeat and period texts stay empty and their
    // period bounds stay invalid dates.
    if (!f.recurring) {
        if (f.achieved) f.achievedLine = l.getText(QStringLiteral("shwd5uxh"));
        f.targetDateText = dateTimeFormat(QStringLiteral("yMMMd"), goal.achieveDate(), language);
        // A goal without a target date (made elsewhere) counts down to nothing.
        if (!f.achieved && goal.achieveDate() && goal.achieveDate()->isValid()) {
            // The number stays unset, not 0, when there is no countdown, so a reader can tell the
            // two apart.
            f.daysLeft = dateMinusCurrent(goal.achieveDate());
            f.daysLeftText = SavingsStrings::daysLeft(*f.daysLeft, l);
        }
        return f;
    }
    // An unknown or missing recurrence matches neither branch: the repeat, period and achieved
    // texts stay empty, although the amounts and the achieved flag are already filled in.
    if (recurrence == QStringLiteral("weekly")) {
        if (f.achieved) f.achievedLine = l.getText(QStringLiteral("qdloj1zg"));
        f.repeatText = l.getText(QStringLiteral("gd6vuwlm"));  // Every week
        f.periodText = dateTimeFormat(QStringLiteral("MMMEd"), f.periodStart, language) + QStringLiteral(" - ") +
                       dateTimeFormat(QStringLiteral("MMMEd"), f.periodEnd, language);
    } else if (recurrence == QStringLiteral("monthly")) {
        if (f.achieved) f.achievedLine = l.getText(QStringLiteral("4xentjob"));
        f.repeatText = l.getText(QStringLiteral("ir4doju4"));  // Every month
        // A period is named after the month it starts in.
        f.periodText = dateTimeFormat(QStringLiteral("MMMM"), f.periodStart, language);
    }
    return f;
}

// The raw amounts, the number of days and the period bounds are left out, as the view gets them
// worked into texts and the bar's ratio. The view finds the values by these key names, so a
// renamed key has to change there too.
QVariantMap SavingsGoalCardFigures::toVariantMap() const {
    return {
        {QStringLiteral("recurring"), recurring},
        {QStringLiteral("achieved"), achieved},
        {QStringLiteral("barRatio"), barRatio},
        {QStringLiteral("percentText"), percentText},
        {QStringLiteral("title"), title},
        {QStringLiteral("amountLine"), amountLine},
        {QStringLiteral("achievedLine"), achievedLine},
        {QStringLiteral("targetDateText"), targetDateText},
        {QStringLiteral("daysLeftText"), daysLeftText},
        {QStringLiteral("repeatText"), repeatText},
        {QStringLiteral("periodText"), periodText},
    };
}
