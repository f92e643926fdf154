/*
 * Puts numbers into the savings texts: the days left go into one fixed catalogue entry, while the
 * delete texts take their keys from the savings kind and pass the count on for the wording.
 */
#include "app_pages/goals/savings/savings_strings.h"

#include "app_pages/goals/common/goal_kind.h"
#include "kivo/internationalization/text_values.h"

QString SavingsStrings::daysLeft(int days, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("savings.days_left"), QString::number(days));
}

QString SavingsStrings::deleteGoalsTitle(int count, const FFLocalizations& l) {
    return countedText(l, goalKind(GoalKindId::Savings).deleteTitleKey, count);
}

QString SavingsStrings::deleteGoalsText(int count, const FFLocalizations& l) {
    return countedText(l, goalKind(GoalKindId::Savings).deleteTextKey, count);
}
