#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/badge_award.h"
#include "backend/supabase/database/tables/badge_reward.h"
#include "repositories/backend_source.h"

class RepositoryRegistry;

// The user's stored milestone awards (table badge_award, one row per badge and what it
// was earned for, unique per user) and their counters (the user's one badge_reward
// row, which the backend makes with the profile). Backend only; each call throws when
// its request fails.
class BadgeAwardRepository {
public:
    explicit BadgeAwardRepository(RepositoryRegistry& registry);

    // Every award of the user: its badge and earned_for, oldest first.
    QCoro::Task<QList<BadgeAwardRow>> queryAwards(QString userId);
    // The awards not yet celebrated (seen_at null), oldest first.
    QCoro::Task<QList<BadgeAwardRow>> queryUnseenAwards(QString userId);
    // Stores the awards in one request; one already stored stays as it was (its times
    // kept). No request for none.
    struct NewAward {
        QString badge;
        QString earnedFor;
    };
    QCoro::Task<void> insertAwards(QString userId, QList<NewAward> awards);
    // Stamps seen_at (now, UTC) on the user's award.
    QCoro::Task<void> markSeen(QString userId, QString badge, QString earnedFor);
    // The user's badge_reward row; none when there is none.
    QCoro::Task<std::optional<BadgeRewardRow>> queryCounters(QString userId);
    // Writes the counter columns into the user's badge_reward row (none: nothing changes).
    QCoro::Task<void> updateCounters(QString userId, QJsonObject counters);

private:
    BackendSource backend_;
};
