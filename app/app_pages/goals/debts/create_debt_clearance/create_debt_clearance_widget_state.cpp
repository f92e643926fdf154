/*
 * Inserts a debt from the form's columns and reports the screen view and the creation to
 * analytics. The insert is awaited before the event is captured, so one that throws leaves no
 * feature_created event and write never returns true.
 */
#include "app_pages/goals/debts/create_debt_clearance/create_debt_clearance_widget_state.h"

#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

CreateDebtClearanceWidgetState::CreateDebtClearanceWidgetState(QObject* parent) : GoalFormState(GoalKindId::Debt, GoalFormPurpose::Create, parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateDebtClearance")}});
}

QCoro::Task<bool> CreateDebtClearanceWidgetState::write() {
    co_await RepositoryRegistry::instance().goals().insertDebt(goalColumns());
    QJsonObject properties;
    properties.insert(QStringLiteral("feature"), QStringLiteral("debt"));
    properties.insert(QStringLiteral("method"), QStringLiteral("manual"));
    DovraAnalytics::capture(QStringLiteral("feature_created"), properties);
    co_return true;
}
