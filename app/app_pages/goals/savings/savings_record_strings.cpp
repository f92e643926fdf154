/*
 * Finds the title and message for a savings goal that is gone through the keys of the savings
 * kind.
 */
#include "app_pages/goals/savings/savings_record_strings.h"

#include "app_pages/goals/common/goal_kind.h"

QString SavingsRecordStrings::goalGoneTitle(const FFLocalizations& l) {
    return l.getText(goalKind(GoalKindId::Savings).goneTitleKey);
}

QString SavingsRecordStrings::goalGoneMessage(const FFLocalizations& l) {
    return l.getText(goalKind(GoalKindId::Savings).goneMessageKey);
}
