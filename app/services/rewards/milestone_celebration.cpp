/*
 * Takes the unseen awards, ranks them, shows dialogs for those with a celebrated rank and then
 * marks them seen. drain lets one run through at a time by way of drainRunning; a page that asks
 * meanwhile is put in waitingPages and served by the loop of the running drain. drainSteps does
 * the work for one page and touches only the awards that page celebrates. The shared state is
 * unlocked, so it relies on calls coming from one thread.
 */
#include "services/rewards/milestone_celebration.h"

#include <QScopeGuard>
#include <algorithm>

#include "kivo/util/log.h"
#include "services/rewards/milestone_service.h"

namespace {

bool drainRunning = false;
// Pages that asked while another page's drain ran. That drain takes only its own page's
// awards and shows nothing on a page that is covered, so each of these drains after it.
QList<CelebrationPage> waitingPages;

bool samePage(const CelebrationPage& a, const CelebrationPage& b) {
    return a.route == b.route && a.records == b.records;
}
const QString kTag = QStringLiteral("[Milestones]");

QCoro::Task<void> drainSteps(CelebrationPage page) {
    QList<MilestoneAward> unseen;
    try {
        unseen = co_await MilestoneService::unseenAwards();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("celebration queue unavailable: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (unseen.isEmpty()) co_return;
    // This read stands outside any try: a failure goes to the caller before anything is shown or
    // marked.
    const QMap<MilestoneBadge, int> counts = co_await MilestoneService::badgeCounts();
    // Ranked among the whole queue; only this page's own awards are taken from it.
    const QList<int> ordinals = MilestoneCelebration::awardOrdinals(unseen, counts);
    QList<std::pair<MilestoneAward, int>> candidates;
    QList<MilestoneAward> taken;
    for (qsizetype i = 0; i < unseen.size(); ++i) {
        if (!page.celebrates(unseen[i].earnedFor)) continue;
        taken.append(unseen[i]);
        if (MilestoneCelebration::isCelebrated(ordinals[i])) candidates.append({unseen[i], ordinals[i]});
    }
    if (taken.isEmpty()) co_return;
    if (!candidates.isEmpty()) {
        int shown = 0;
        // The cut applies to candidates but not to taken. With four celebrated awards, two are
        // offered a dialog, and all four are marked seen once one dialog has been shown.
        candidates.resize(std::min<qsizetype>(candidates.size(), MilestoneCelebration::kDialogsPerDrain));
        QList<MilestoneAward> asked;
        for (const auto& candidate : candidates) asked.append(candidate.first);
        // The queue keeps each award's badge and key alone; its dialog and share card
        // want what its goal or debt tells. Without that read, the dialogs come bare.
        try {
            asked = co_await MilestoneService::withDetails(asked);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("award details unavailable: ") + QString::fromUtf8(e.what()));
        }
        for (qsizetype i = 0; i < asked.size(); ++i) {
            // Asked before each dialog, because the page can be covered while the previous one is
            // awaited. asked and candidates pair up by index, so withDetails must keep the order
            // and length of its list.
            if (!page.isTopmost()) break;
            BadgeRewardService service(page);
            const bool wasShown = co_await service.showFor(asked[i], candidates[i].second);
            if (!wasShown) break;
            ++shown;
        }
        if (shown == 0) {
            logLine(kTag, QStringLiteral("%1 award(s) pending, none displayable yet — leaving queued").arg(taken.size()));
            co_return;
        }
    }
    // Reached after at least one dialog, or when none of the taken awards has a celebrated rank,
    // such as a lone 2nd award.
    co_await MilestoneService::markSeen(std::move(taken));
}

}  // namespace

bool MilestoneCelebration::draining() { return drainRunning; }

// 100 and 200 qualify, 75 and 150 do not.
bool MilestoneCelebration::isCelebrated(int ordinal) {
    if (ordinal == 1 || ordinal == 5 || ordinal == 10 || ordinal == 25 || ordinal == 50) return true;
    return ordinal >= 100 && ordinal % 100 == 0;
}

QList<int> MilestoneCelebration::awardOrdinals(const QList<MilestoneAward>& unseen,
                                               const QMap<MilestoneBadge, int>& counts) {
    QMap<MilestoneBadge, int> unseenOf;
    for (const MilestoneAward& award : unseen) ++unseenOf[award.badge];
    QMap<MilestoneBadge, int> position;
    QList<int> ordinals;
    for (const MilestoneAward& award : unseen) {
        const int u = unseenOf.value(award.badge);
        const int total = counts.value(award.badge, u);
        // With 6 stored awards of a badge and 2 of them unseen, the first gets 6 - 2 + 0 + 1 = 5
        // and the second 6, so only the first is celebrated.
        ordinals.append(total - u + position[award.badge]++ + 1);
    }
    return ordinals;
}

QCoro::Task<void> MilestoneCelebration::drain(CelebrationPage page) {
    if (!page.mounted()) co_return;
    if (drainRunning) {
        const bool waiting =
            std::any_of(waitingPages.cbegin(), waitingPages.cend(), [&](const auto& w) { return samePage(w, page); });
        if (!waiting) waitingPages.append(page);
        co_return;
    }
    // Set before the first suspension, so a call arriving while this one waits sees it. The guard
    // clears it on an exception too; otherwise every later drain would only queue its page.
    drainRunning = true;
    const auto clear = qScopeGuard([] { drainRunning = false; });
    co_await drainSteps(page);
    while (!waitingPages.isEmpty()) {
        // The page leaves the list before its drain starts, so it can queue again while being
        // served. It may have gone since it asked, hence the new mounted check.
        const CelebrationPage next = waitingPages.takeFirst();
        if (next.mounted()) co_await drainSteps(next);
    }
}

QCoro::Task<void> MilestoneCelebration::evaluateGoalsAndCelebrate(CelebrationPage page) {
    try {
        co_await MilestoneService::sweepGoals();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("goal evaluation skipped: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!page.mounted()) co_return;
    co_await drain(page);
}
