/*
 * Sets up the form for a new savings goal with a monthly recurrence, lets the type be chosen and
 * inserts the finished row.
 */
#include "app_pages/goals/savings/create_savings_goal/create_savings_goal_widget_state.h"

#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

CreateSavingsGoalWidgetState::CreateSavingsGoalWidgetState(QObject* parent) : SavingsGoalFormState(GoalFormPurpose::Create, parent) {
    recurrence_ = QStringLiteral("monthly");
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateSavingsGoal")}});
}

void CreateSavingsGoalWidgetState::setInitialType(const QString& type) {
    initialType_ = type;
    // Anything but "recurring" opens as one-off, an empty type included, whereas tapType ignores
    // values it doesn't know.
    setGoalType(type == u"recurring" ? QStringLiteral("recurring") : QStringLiteral("one-off"));
    emit typeChanged();
}

void CreateSavingsGoalWidgetState::tapType(const QString& type) {
    if (type == u"one-off" || type == u"recurring") setGoalType(type);
}

QCoro::Task<bool> CreateSavingsGoalWidgetState::write() {
    QJsonObject row = goalColumns();
    row.insert(QStringLiteral("type"), goalType());
    // Awaited before the event is captured, so an insert that throws is not counted as a created
    // goal.
    co_await RepositoryRegistry::instance().goals().insertSavings(std::move(row));
    QJsonObject properties;
    properties.insert(QStringLiteral("feature"), QStringLiteral("savings_goal"));
    // The event spells it "one_off", while the goal type set in this class is "one-off".
    properties.insert(QStringLiteral("method"), isRecurring() ? QStringLiteral("recurring") : QStringLiteral("one_off"));
    DovraAnalytics::capture(QStringLiteral("feature_created"), properties);
    co_return true;
}
