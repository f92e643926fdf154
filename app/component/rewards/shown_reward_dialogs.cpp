/*
 * Opens each reward dialog by pairing a new state object with its QML view, handing both to the
 * presenter and suspending the caller until the view ends. The badge dialog's result becomes an
 * outcome, while the streak card's is ignored.
 */
#include "component/rewards/shown_reward_dialogs.h"

#include "component/rewards/badge_reward/badge_reward_widget_state.h"
#include "component/rewards/streak/streak_widget_state.h"
#include "kivo/presenter/app_presenter.h"

namespace {
const QUrl kBadgeView(QStringLiteral("qrc:/qt/qml/Dovra/component/rewards/badge_reward/BadgeRewardWidget.qml"));
const QUrl kStreakView(QStringLiteral("qrc:/qt/qml/Dovra/component/rewards/streak/StreakWidget.qml"));
}  // namespace

QCoro::Task<BadgeDialogOutcome> ShownRewardDialogs::showBadge(BadgeDialogContent content) {
    auto* state = new BadgeRewardWidgetState(std::move(content));
    const QVariant result = co_await AppPresenter::instance().openView(kBadgeView, state);
    // An invalid QVariant converts to false, so a view that ends without a result counts as
    // Closed.
    co_return result.toBool() ? BadgeDialogOutcome::ShowMilestones : BadgeDialogOutcome::Closed;
}

QCoro::Task<void> ShownRewardDialogs::showStreak(int streakCount, QList<WeekStreakCheck> weekDays) {
    auto* state = new StreakWidgetState(streakCount, std::move(weekDays));
    co_await AppPresenter::instance().openView(kStreakView, state);
}
