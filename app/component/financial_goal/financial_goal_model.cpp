/*
 * Creates, checks and drops the two answer fields together. filled() looks at the goal field
 * alone, so fill and dispose must keep both in step.
 */
#include "component/financial_goal/financial_goal_model.h"

void FinancialGoalModel::dispose() {
    goal_.reset();
    spending_.reset();
}

void FinancialGoalModel::fill(const QString& goal, const QString& spending) {
    if (filled()) return;
    // "Field should not be empty." for each.
    goal_ = std::make_unique<OnboardingTextAnswer>(QStringLiteral("yksooohk"));
    goal_->preset(goal);
    spending_ = std::make_unique<OnboardingTextAnswer>(QStringLiteral("yz0lau3o"));
    spending_->preset(spending);
}

bool FinancialGoalModel::validate() {
    if (!filled()) return false;
    // Both checks run before they are combined; joining the calls with && would skip the second
    // field's error when the first fails.
    const bool goalPasses = goal_->validate();
    const bool spendingPasses = spending_->validate();
    return goalPasses && spendingPasses;
}
