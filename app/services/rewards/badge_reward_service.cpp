/*
 * Decides whether a page may celebrate an award, and shows the award's badge dialog. An award is
 * copied into the dialog's content, the dialog's outcome is awaited, and the result tells the
 * caller whether it was shown. The page's route is tested again after the wait, because it may
 * have gone meanwhile.
 */
#include "services/rewards/badge_reward_service.h"

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "services/rewards/reward_dialogs.h"

bool CelebrationPage::isTopmost() const {
    if (!mounted()) return false;
    AppRouter* router = appNavigatorKey().currentRouter();
    return router && router->isTopmost(route.data());
}

// The colon keeps ids apart: the record "savings:4" covers "savings:4:2025-03" but not
// "savings:42".
bool CelebrationPage::celebrates(const QString& earnedFor) const {
    if (records.isEmpty()) return true;
    for (const QString& record : records) {
        if (earnedFor == record || earnedFor.startsWith(record + QLatin1Char(':'))) return true;
    }
    return false;
}

// The award is taken by value so that it lives on while the coroutine is suspended. The service
// itself must outlive the task, which reads its page after the wait.
QCoro::Task<bool> BadgeRewardService::showFor(MilestoneAward award, std::optional<int> ordinal) {
    if (!page_.mounted()) co_return false;
    const int count = ordinal.value_or(1);
    BadgeDialogContent content;
    content.badgeType = badgeArtKey(award.badge);
    content.isFirstTime = count < 2;
    content.count = count;
    content.title = award.title;
    content.currentAmount = award.total;
    content.targetAmount = award.target;
    content.currency = award.currencySymbol;
    content.createdAt = award.createdAt;
    content.targetDate = award.targetDate;
    content.completedAt = award.completedAt;
    const BadgeDialogOutcome outcome = co_await RewardDialogs::instance().showBadge(content);
    if (outcome == BadgeDialogOutcome::NotShown) co_return false;
    if (outcome == BadgeDialogOutcome::ShowMilestones && page_.mounted()) {
        if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(QStringLiteral("Milestones"));
    }
    // A shown dialog counts even if the milestones page could not be opened.
    co_return true;
}
