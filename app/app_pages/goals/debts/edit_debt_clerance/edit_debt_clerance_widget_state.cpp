/*
 * Saves the edit debt form by sending its columns to the goal repository under the stored debt's
 * id, and logs a screen view when the state is created.
 */
#include "app_pages/goals/debts/edit_debt_clerance/edit_debt_clerance_widget_state.h"

#include <QJsonObject>

#include "backend/supabase/database/tables/debt_with_total.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

EditDebtCleranceWidgetState::EditDebtCleranceWidgetState(QObject* parent)
    : GoalFormState(GoalKindId::Debt, GoalFormPurpose::Edit, parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditDebtClerance")}});
}

// Gives true only once updateDebt has finished; if that throws, the exception leaves through the
// task and there is no result.
QCoro::Task<bool> EditDebtCleranceWidgetState::write() {
    const qint64 id = DebtWithTotalRow(storedGoal()).id().value_or(0);
    co_await RepositoryRegistry::instance().goals().updateDebt(id, goalColumns());
    co_return true;
}
