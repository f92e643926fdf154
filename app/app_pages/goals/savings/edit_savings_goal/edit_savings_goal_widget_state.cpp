/*
 * Fills the shared savings goal form from a stored row and writes the form's columns back to that
 * row. setSavings keeps the row, start copies it into the form, and write takes the id from the
 * same row, so setSavings has to come before both.
 */
#include "app_pages/goals/savings/edit_savings_goal/edit_savings_goal_widget_state.h"

#include <QJsonObject>

#include "backend/supabase/database/tables/savings_with_total.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

EditSavingsGoalWidgetState::EditSavingsGoalWidgetState(QObject* parent)
    : SavingsGoalFormState(GoalFormPurpose::Edit, parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditSavingsGoal")}});
}

void EditSavingsGoalWidgetState::setSavings(const QVariantMap& row) {
    recurrence_ = SavingsWithTotalRow(QJsonObject::fromVariantMap(row)).recurrence().value_or(QString());
    keepStoredGoal(row);
}

void EditSavingsGoalWidgetState::start() {
    const SavingsWithTotalRow goal(storedGoal());
    startFromStored(goal.currencyCode(), goal.currencySymbol(), goal.achieveAmount());
    // Anything other than "recurring", a null type included, opens as one-off.
    setGoalType(goal.type() == QStringLiteral("recurring") ? QStringLiteral("recurring") : QStringLiteral("one-off"));
    // Asked after the type is set; a recurring goal's stored date is not put into the form.
    if (!isRecurring()) setSelectedTargetDate(goal.achieveDate());
    emit fieldsChanged();
}

QCoro::Task<bool> EditSavingsGoalWidgetState::write() {
    const qint64 id = SavingsWithTotalRow(storedGoal()).id().value_or(0);
    co_await RepositoryRegistry::instance().goals().updateSavings(id, goalColumns());
    // Reached only when the update did not throw; an exception leaves through the task instead of
    // a false result.
    co_return true;
}
