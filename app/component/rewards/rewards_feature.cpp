#include "component/rewards/rewards_feature.h"

#include "app_state.h"
#include "component/rewards/shown_reward_dialogs.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "repositories/input_repository.h"
#include "services/rewards/milestone_celebration.h"
#include "services/rewards/milestone_service.h"
#include "services/rewards/streak_reward_service.h"

namespace {

std::unique_ptr<RewardsFeature>& installed() {
    static std::unique_ptr<RewardsFeature> feature;
    return feature;
}

}  // namespace

RewardsFeature& RewardsFeature::instance() {
    static RewardsFeature real;
    return installed() ? *installed() : real;
}

void RewardsFeature::install(std::unique_ptr<RewardsFeature> feature) { installed() = std::move(feature); }

void RewardsFeature::wire() {
    RewardDialogs::install(std::make_unique<ShownRewardDialogs>());
    // An entry touching savings or debts: the next sweep runs at once and the home page
    // drains the badge celebrations again.
    InputRepository::setMilestoneRecheck(&MilestoneService::recheck);
}

QCoro::Task<void> RewardsFeature::milestoneSweep() { co_await MilestoneService::sweep(); }

QCoro::Task<void> RewardsFeature::drainCelebrations(RoutePageEntry* page) {
    return MilestoneCelebration::drain({page});
}

QCoro::Task<bool> RewardsFeature::handleStreakUpdate(StreakContext context) {
    // The chat page keeps no week or month lists of its own.
    StreakRewardService::OnInputData ignore = [](QList<InputRow>, QList<InputRow>) -> QCoro::Task<void> { co_return; };
    StreakRewardService service(FFAppState::instance().preference().showStreak());
    co_return co_await service.handleStreakUpdate(ignore, context);
}

QCoro::Task<void> RewardsFeature::evaluateGoalsAndCelebrate() {
    // Money moved to a goal or a debt from the page on top: it is the one celebrating.
    AppRouter* router = appNavigatorKey().currentRouter();
    return MilestoneCelebration::evaluateGoalsAndCelebrate({router ? router->top() : nullptr});
}
