#pragma once

#include <QPointer>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/nav/route_page_entry.h"
#include "services/rewards/milestone_badge.h"

// The page a celebration is shown on: its route in the router's stack. A page that has
// gone (or never had a route) shows nothing.
struct CelebrationPage {
    QPointer<RoutePageEntry> route;
    // A goal's or a debt's page celebrates only what that record earned ("savings:42",
    // "recurring:42", "debt:7"; a key also covers its periods, "recurring:42:2025-W09");
    // the other awards stay queued for a page of their own. Empty: every award.
    QStringList records{};

    bool mounted() const { return !route.isNull(); }
    bool celebrates(const QString& earnedFor) const;
    // Mounted and the router's topmost page, with nothing over it.
    bool isTopmost() const;
};

// One badge celebration through the rewards' dialogs; when the user asks for the
// badges afterwards, the milestones page opens.
class BadgeRewardService {
public:
    explicit BadgeRewardService(CelebrationPage page) : page_(std::move(page)) {}

    // The award's dialog with its ordinal (none counts as 1). True when a dialog was
    // shown; false when the page has gone or no dialog could be shown.
    QCoro::Task<bool> showFor(MilestoneAward award, std::optional<int> ordinal);

private:
    CelebrationPage page_;
};
