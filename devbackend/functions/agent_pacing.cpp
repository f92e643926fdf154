/*
 * Keeps one plan behind a mutex; take() copies it before counting down, so times = 1 still serves
 * one call.
 */
#include "functions/agent_pacing.h"

void AgentPacing::set(const Plan& plan) {
    std::lock_guard lock(mutex_);
    plan_ = plan;
    if (plan.times == 0) plan_.reset();
}

std::optional<AgentPacing::Plan> AgentPacing::take() {
    std::lock_guard lock(mutex_);
    if (!plan_) return std::nullopt;
    const Plan plan = *plan_;
    if (plan_->times > 0 && --plan_->times == 0) plan_.reset();
    return plan;
}
