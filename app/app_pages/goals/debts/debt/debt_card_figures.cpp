/*
 * Works out one debt's card as a map of ready-made texts and numbers, using the app's amount
 * format and current language. Missing amounts count as 0 and a missing title gets a placeholder.
 * The map's keys are what the QML card reads, so renaming one here means renaming it there.
 */
#include "app_pages/goals/debts/debt/debt_card_figures.h"

#include <algorithm>

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "app_pages/goals/debts/debt_strings.h"
#include "repositories/debt_cleared.h"

QVariantMap debtCardFigures(const DebtWithTotalRow& debt, bool selected) {
    const FFLocalizations l = FFLocalizations::of();
    const double owed = debt.achieveAmount().value_or(0);
    const double paid = debt.totalAmount().value_or(0);
    const bool cleared = isDebtCleared(owed, paid);
    const QString symbol = debt.currencySymbol().value_or(QString());
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    auto money = [&](double v) { return formatAmount(v, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter()); };
    // Guards the division when nothing is owed. With 200 owed, 50 paid gives 0.25 and "25%"; 300
    // paid gives 1.5, which the text shows as "150%" while the bar stops at 1.
    const double share = owed > 0 ? paid / owed : 0;
    const QString title = debt.title().value_or(QString());
    std::optional<QDateTime> due = debt.achieveDate();
    // An invalid date is treated as no date, because the days-left line below tests only whether
    // due holds a value.
    if (due && !due->isValid()) due.reset();
    QVariantMap card{
        {QStringLiteral("goalId"), debt.id().value_or(0)},
        {QStringLiteral("selected"), selected},
        {QStringLiteral("achieved"), cleared},
        {QStringLiteral("title"), title.isEmpty() ? QStringLiteral("title") : title},
        {QStringLiteral("amountLine"), l.getText(QStringLiteral("09g03217")) + money(paid) +
                                           l.getText(QStringLiteral("b3xak106")) + money(owed) +
                                           l.getText(QStringLiteral("exaa2eex"))},
        // The catalogue's line speaks of a savings goal; a debt has its own.
        {QStringLiteral("achievedLine"), cleared ? DebtStrings::clearedLine(money(owed), l) : QString()},
        {QStringLiteral("barRatio"), cleared ? 1.0 : std::clamp(share, 0.0, 1.0)},
        {QStringLiteral("percentText"),
         formatNumber(share * 100, FormatType::custom, DecimalType::automatic, QStringLiteral("###")) + QLatin1Char('%')},
        {QStringLiteral("targetDateText"), dateTimeFormat(QStringLiteral("yMMMd"), due, l.languageCode())},
        // A debt without a target date counts down to nothing.
        {QStringLiteral("daysLeftText"), cleared || !due ? QString() : DebtStrings::daysLeft(dateMinusCurrent(due), l)}};
    return card;
}
