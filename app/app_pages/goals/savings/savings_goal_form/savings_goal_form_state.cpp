/*
 * Keeps a savings goal form's type and recurrence, signalling real changes only, and adapts the
 * columns to save: a recurring goal's row loses the target date the base class put in and gains
 * the recurrence.
 */
#include "app_pages/goals/savings/savings_goal_form/savings_goal_form_state.h"

void SavingsGoalFormState::setGoalType(const QString& type) {
    if (type == goalType_) return;
    goalType_ = type;
    emit typeChanged();
}

void SavingsGoalFormState::chooseRecurrence(const QString& recurrence) {
    if (recurrence == recurrence_) return;
    recurrence_ = recurrence;
    emit fieldsChanged();
}

QJsonObject SavingsGoalFormState::goalColumns() const {
    QJsonObject row = GoalFormState::goalColumns();
    if (isRecurring()) {
        row.remove(QStringLiteral("achieve_date"));
        row.insert(QStringLiteral("recurrence"), recurrence_);
    }
    return row;
}
