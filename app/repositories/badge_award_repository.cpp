/*
 * Turns each call into one request on badge_award or badge_reward, with the user_id in its filter
 * or its rows. Filters are lambdas that the table types apply to their own query, and no result is
 * kept between calls. An award moves through three methods: insertAwards stores it without a
 * seen_at, queryUnseenAwards finds it while that column is null, and markSeen fills the column so
 * that it drops out of the unseen list.
 */
#include "repositories/badge_award_repository.h"

#include <QJsonArray>

#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/database/tables/badge_reward.h"
#include "kivo/util/clock.h"
#include "repositories/repository_registry.h"

namespace {

const QString kAwards = QStringLiteral("badge_award");

}  // namespace

// A table has to be named here before a method can use it; otherwise table() and from() throw
// std::logic_error instead of building a request.
BadgeAwardRepository::BadgeAwardRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({kAwards, QStringLiteral("badge_reward")})) {}

QCoro::Task<QList<BadgeAwardRow>> BadgeAwardRepository::queryAwards(QString userId) {
    BadgeAwardTable::ApplyQuery own = [userId](PostgrestQuery q) {
        // The rows carry just these two columns, so other fields of a BadgeAwardRow, such as
        // seen_at, are not filled from here.
        return q.select(QStringLiteral("badge,earned_for")).eq(QStringLiteral("user_id"), userId);
    };
    co_return co_await backend_.table<BadgeAwardTable>().queryRows(std::move(own));
}

QCoro::Task<QList<BadgeAwardRow>> BadgeAwardRepository::queryUnseenAwards(QString userId) {
    BadgeAwardTable::ApplyQuery unseen = [userId](PostgrestQuery q) {
        // The null test needs is(), because in SQL an equality comparison with null matches no
        // row.
        return q.select(QStringLiteral("badge,earned_for"))
            .eq(QStringLiteral("user_id"), userId)
            .is(QStringLiteral("seen_at"), QJsonValue())
            .order(QStringLiteral("earned_at"), true);
    };
    co_return co_await backend_.table<BadgeAwardTable>().queryRows(std::move(unseen));
}

QCoro::Task<void> BadgeAwardRepository::insertAwards(QString userId, QList<NewAward> awards) {
    if (awards.isEmpty()) co_return;
    QJsonArray rows;
    for (const NewAward& award : awards) {
        rows.append(QJsonObject{{QStringLiteral("user_id"), userId},
                                {QStringLiteral("badge"), award.badge},
                                {QStringLiteral("earned_for"), award.earnedFor}});
    }
    PostgrestQuery query = backend_.from(kAwards);
    // The three columns together are the conflict key. With badge "a" stored for "5", sending
    // ("a","5") and ("a","10") adds just the second.
    query.upsert(rows, QStringLiteral("user_id,badge,earned_for"), true);
    co_await backend_.execute(std::move(query));
}

QCoro::Task<void> BadgeAwardRepository::markSeen(QString userId, QString badge, QString earnedFor) {
    const QJsonObject seen{{QStringLiteral("seen_at"), supaDateTimeText(Clock::instance().nowUtc())}};
    // These filters cover the whole conflict key used by insertAwards, so the stamp reaches one
    // award. Marking it again moves seen_at to the later time.
    BadgeAwardTable::ApplyQuery award = [userId, badge, earnedFor](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .eq(QStringLiteral("badge"), badge)
            .eq(QStringLiteral("earned_for"), earnedFor);
    };
    co_await backend_.table<BadgeAwardTable>().update(seen, std::move(award));
}

QCoro::Task<std::optional<BadgeRewardRow>> BadgeAwardRepository::queryCounters(QString userId) {
    BadgeRewardTable::ApplyQuery own = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await backend_.table<BadgeRewardTable>().queryMaybeRow(std::move(own));
}

QCoro::Task<void> BadgeAwardRepository::updateCounters(QString userId, QJsonObject counters) {
    BadgeRewardTable::ApplyQuery own = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    // The keys of counters are sent as column names, and columns it does not mention keep their
    // values.
    co_await backend_.table<BadgeRewardTable>().update(counters, std::move(own));
}
