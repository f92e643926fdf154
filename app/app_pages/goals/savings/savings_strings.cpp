#include "app_pages/goals/savings/savings_strings.h"

#include "kivo/internationalization/text_values.h"

QString SavingsStrings::daysLeft(int days, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("savings.days_left"), QString::number(days));
}

QString SavingsStrings::deleteGoalsTitle(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("savings.delete_title"), count);
}

QString SavingsStrings::deleteGoalsText(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("savings.delete_text"), count);
}

QString SavingsStrings::removeQuestion(const QString& title, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("confirm_delete_savings_debt_goal.remove_question"), title);
}
