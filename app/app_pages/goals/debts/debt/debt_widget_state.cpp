/*
 * Feeds the shared goal list with debts: queryGoals reads them as plain column objects, and
 * buildCards turns the visible ones into card maps.
 */
#include "app_pages/goals/debts/debt/debt_widget_state.h"

#include "app_pages/goals/common/goal_rows.h"
#include "app_pages/goals/debts/debt/debt_card_figures.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

DebtWidgetState::DebtWidgetState(QObject* parent) : GoalListState(GoalKindId::Debt, parent) {}

QCoro::Task<QList<QJsonObject>> DebtWidgetState::queryGoals() {
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().queryDebtsNewestFirst(signedInUserId()));
}

QCoro::Task<void> DebtWidgetState::deleteGoals(QStringList ids) {
    co_await RepositoryRegistry::instance().goals().deleteGoals(GoalRepository::LinkedGoal::Debt, rowIds(ids));
}

void DebtWidgetState::buildCards() {
    // The cards are rebuilt from scratch, since hiding and selection are baked into them; a change
    // to either shows only after another call.
    cards_.clear();
    for (const QJsonObject& goal : goals()) {
        if (!isHidden(goal)) cards_.append(debtCardFigures(DebtWithTotalRow(goal), isSelected(goal)));
    }
}
