/*
 * Looks up each text by its catalogue key in the localizations passed in, with the delete question
 * also taking the goal's title as a value. The keys must match the catalogue's entries, and a
 * caller that stores a result keeps that language's wording.
 */
#include "app_pages/goals/common/goal_strings.h"

#include "kivo/internationalization/text_values.h"

QString GoalStrings::removeQuestion(const QString& title, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("confirm_delete_savings_debt_goal.remove_question"), title);
}

QString GoalStrings::currencyMismatchTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.currency_mismatch_title"));
}

QString GoalStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.currency_mismatch_message"));
}

QString GoalStrings::legMessageIn(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.leg_message_in"));
}

QString GoalStrings::legMessageOut(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.leg_message_out"));
}
