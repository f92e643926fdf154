/*
 * Looks up the debt texts in the catalogue passed in, filling counts with countedText and other
 * values with textWithValues. The keys of the bulk delete question and of the debt-gone notice
 * come from the debt's goalKind entry, while the rest are fixed here.
 */
#include "app_pages/goals/debts/debt_strings.h"

#include "app_pages/goals/common/goal_kind.h"

#include "kivo/internationalization/text_values.h"

QString DebtStrings::deleteDebtsTitle(int count, const FFLocalizations& l) {
    return countedText(l, goalKind(GoalKindId::Debt).deleteTitleKey, count);
}

QString DebtStrings::deleteDebtsText(int count, const FFLocalizations& l) {
    return countedText(l, goalKind(GoalKindId::Debt).deleteTextKey, count);
}

// The number goes in as plain digits, so 1200 becomes "1200" without grouping, and the same key
// serves a count of 1 and of 5.
QString DebtStrings::daysLeft(int days, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("debt.days_left"), QString::number(days));
}

QString DebtStrings::clearedLine(const QString& amount, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("debt.cleared_line"), amount);
}

QString DebtStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("debt_record_form.currency_mismatch_message"));
}

QString DebtStrings::legMessageIn(const QString& title, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("debt_record_form.leg_message_in"), title);
}

QString DebtStrings::legMessageOut(const QString& amount, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("debt_record_form.leg_message_out"), amount);
}

QString DebtStrings::debtGoneTitle(const FFLocalizations& l) { return l.getText(goalKind(GoalKindId::Debt).goneTitleKey); }

QString DebtStrings::debtGoneMessage(const FFLocalizations& l) {
    return l.getText(goalKind(GoalKindId::Debt).goneMessageKey);
}
