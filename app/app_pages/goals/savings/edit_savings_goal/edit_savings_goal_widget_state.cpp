#include "app_pages/goals/savings/edit_savings_goal/edit_savings_goal_widget_state.h"

#include <QJsonObject>

#include "platform/analytics/log_firebase_event.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"

EditSavingsGoalWidgetState::EditSavingsGoalWidgetState(QObject* parent) : SavingsGoalFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditSavingsGoal")}});
}

void EditSavingsGoalWidgetState::setSavings(const QVariantMap& row) {
    goal_ = SavingsWithTotalRow(QJsonObject::fromVariantMap(row));
    recurrence_ = goal_.recurrence().value_or(QString());
    showStoredGoal(goal_.title(), goal_.achieveAmount());
    emit goalChanged();
}

void EditSavingsGoalWidgetState::start() {
    startFromStored(goal_.currencyCode(), goal_.currencySymbol(), goal_.achieveAmount());
    setGoalType(goal_.type() == QStringLiteral("recurring") ? QStringLiteral("recurring") : QStringLiteral("one-off"));
    if (!isRecurring()) setSelectedTargetDate(goal_.achieveDate());
    emit fieldsChanged();
}

QDateTime EditSavingsGoalWidgetState::pickerInitialDate() const { return pickerDayOverStored(goal_.achieveDate()); }

QCoro::Task<bool> EditSavingsGoalWidgetState::write() {
    co_await RepositoryRegistry::instance().linkedRecords().updateSavings(goal_.id().value_or(0), goalColumns());
    co_return true;
}
