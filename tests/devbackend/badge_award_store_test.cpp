/*
 * Exercises the badge award table over the backend's REST interface in the session of the
 * fixture's user. Writes go through upsert(), which asks for a minimal reply, so what was stored
 * is checked by reading the table again. The last test leaves awards aside and follows what a
 * profile insert creates in two other relations.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"

// The award store: one row per user, badge and key, so an upsert that ignores
// duplicates stores an award once; a conflict target the table has no key for is
// refused as the client's mistake; a new profile comes with its zeroed counters.
class BadgeAwardStoreTest : public WalletOwnerBackendTest {
protected:
    // The target goes into the query as it stands, so it has to be a comma-separated column list
    // that needs no escaping.
    HttpResult upsert(const QJsonArray& rows, const QString& target) {
        return http->request("POST", "/rest/v1/badge_award?on_conflict=" + target, QJsonDocument(rows).toJson(),
                             user.token, {{"Prefer", "resolution=ignore-duplicates,return=minimal"}});
    }
    QJsonObject award(const char* badge, const char* earnedFor) const {
        return {{"user_id", user.id}, {"badge", badge}, {"earned_for", earnedFor}};
    }
};

TEST_F(BadgeAwardStoreTest, IgnoredDuplicatesStoreEachAwardOnceAndKeepItsTimes) {
    ASSERT_EQ(upsert({award("perfect_week", "2025-W07")}, "user_id,badge,earned_for").status, 201);
    const QJsonArray first = http->get("/rest/v1/badge_award", user.token).array();
    ASSERT_EQ(first.size(), 1);
    // The upsert rows carry no seen_at, so a row replaced by the next upsert would lose this
    // value.
    ASSERT_EQ(http->patch("/rest/v1/badge_award?badge=eq.perfect_week", {{"seen_at", "2025-02-20T10:00:00Z"}}, user.token).status,
              200);

    // One stored key and one new key in a single request: W07 is skipped, W08 is added, and the
    // table ends with two rows.
    const HttpResult again =
        upsert({award("perfect_week", "2025-W07"), award("perfect_week", "2025-W08")}, "user_id,badge,earned_for");
    EXPECT_EQ(again.status, 201) << again.body.constData();
    const QJsonArray rows = http->get("/rest/v1/badge_award?order=id", user.token).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["earned_at"], first[0]["earned_at"]);
    EXPECT_FALSE(rows[0]["seen_at"].isNull()) << "the stored row is left as it was";

    // Without the ignore-duplicates preference the same key is a unique violation, PostgreSQL's
    // 23505.
    const HttpResult plain = http->post("/rest/v1/badge_award", award("perfect_week", "2025-W08"), user.token);
    EXPECT_EQ(plain.status, 409);
    EXPECT_EQ(plain.object()["code"].toString(), "23505");
}

TEST_F(BadgeAwardStoreTest, AConflictTargetWithoutAKeyIsRefused) {
    const HttpResult refused = upsert({award("debt", "debt:1")}, "badge,earned_for");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.object()["code"].toString(), "42P10");
    EXPECT_TRUE(http->get("/rest/v1/badge_award", user.token).array().isEmpty());
}

TEST_F(BadgeAwardStoreTest, ANewProfileComesWithItsCounters) {
    http->insert("profile", {{"id", user.id}, {"name", "Ann"}}, user);
    const QJsonArray counters = http->get("/rest/v1/badge_reward", user.token).array();
    ASSERT_EQ(counters.size(), 1);
    // A missing or null counter reads as -1, so only a real zero passes.
    for (const char* column : {"budget_badge", "savings_badge", "recurring_savings_badge", "debt_badge", "perfect_week",
                               "perfect_month"})
        EXPECT_EQ(counters[0][column].toInt(-1), 0) << column;
    const QJsonArray badges = http->get("/rest/v1/profile_badges_view", user.token).array();
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges[0]["perfect_week"].toInt(-1), 0);
}
