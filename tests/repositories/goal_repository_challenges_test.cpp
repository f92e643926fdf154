/*
 * Runs GoalRepository's challenge calls against a backend and compares the outcome with the rows
 * stored there. A challenge a user takes part in is spread over three tables: the challenge, a
 * savings row of type challenge, and a membership that points to both. The tests therefore count
 * rows in these tables after creating, joining, leaving and deleting, and after writes made to
 * fail. Where a second user is needed, that user acts through plain HTTP calls with their own
 * token, because the repository acts for the signed-in user.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend/supabase/database/supa_serialize.h"
#include "backend_http.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"
#include "stored_trip_challenge.h"
#include "sync_backend_fixture.h"

// Challenges through their repository on a real dovra-backend: a create is whole or
// nothing, the signed-in user joins, leaves, changes and deletes by the backend's rules.
namespace {

class GoalRepositoryChallengesTest : public SyncBackendTest {
protected:
    GoalRepository& challenges() { return RepositoryRegistry::instance().goals(); }

    static QJsonObject trip() {
        QJsonObject columns;
        columns.insert("title", "Trip");
        columns.insert("achieve_amount", 1250.5);
        // The date is local midnight of 5 March 2027, put into the backend's text form by
        // supaSerialize. expectStoredTripChallenge() checks the stored row, so a change to these
        // columns may need one there too.
        columns.insert("achieve_date", supaSerialize(QDateTime(QDate(2027, 3, 5), QTime(0, 0))));
        columns.insert("currency_code", "EUR");
        columns.insert("currency_symbol", "€");
        return columns;
    }
    QString create(const QJsonObject& columns = trip()) { return runTask(challenges().createChallenge(columns)); }
    int count(const QString& pathAndQuery) { return int(backendRows(pathAndQuery).size()); }
    int challengeSavingsCount() { return count("savings?type=eq.challenge&user_id=eq." + userId); }

    // A challenge another user made, for the signed-in user to join.
    QString challengeOfAnotherUser(TestUser& other) {
        // The new user is handed back through the parameter, because callers later need the id and
        // token to compare and read as that user.
        other = http->signUp(email("bob"));
        const QString id =
            http->insert("challenge", {{"user_id", other.id}, {"type", "savings"}, {"title", "Bob's"}}, other)
                .value("id")
                .toString();
        const qint64 savings =
            http->insert("savings", {{"user_id", other.id}, {"type", "challenge"}}, other).value("id").toInteger();
        // The membership comes last because it carries the ids of the challenge and the savings
        // row inserted before it.
        http->insert("challenge_members", {{"challenge_id", id}, {"user_id", other.id}, {"savings_id", savings}}, other);
        return id;
    }
};

TEST_F(GoalRepositoryChallengesTest, ACreateWritesTheChallengeTheSavingsRowAndTheMembership) {
    const QString id = create();

    const QJsonObject challenge = backendRows("challenge?id=eq." + id).first().toObject();
    EXPECT_EQ(challenge.value("user_id").toString(), userId);
    expectStoredTripChallenge(challenge);
    const QJsonArray savings = backendRows("savings?type=eq.challenge&user_id=eq." + userId);
    ASSERT_EQ(savings.size(), 1);
    const QJsonArray members = backendRows("challenge_members?challenge_id=eq." + id);
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().toObject().value("user_id").toString(), userId);
    // The membership must name the savings row this create made; that link is what ties the user's
    // savings to the challenge.
    EXPECT_EQ(members.first().toObject().value("savings_id").toInteger(), savings.first().toObject().value("id").toInteger());

    const QList<ChallengeMembersSavingsViewRow> rows = runTask(challenges().queryChallengesOf(userId));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().challengeId(), id);
    EXPECT_EQ(rows.first().challengeUserId(), userId);
    EXPECT_EQ(runTask(challenges().queryChallengeMemberCount(id)), 1);
}

TEST_F(GoalRepositoryChallengesTest, AFailedWriteOfACreateLeavesNoneOfItsRows) {
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    // The faults hit different writes of a create, so what was written before the failing one
    // differs from case to case. Either way no row may remain.
    const Case cases[] = {
        {"the membership refused", {{"path", "/rest/v1/challenge_members"}, {"method", "POST"}, {"status", 500}, {"times", 1}}},
        {"the savings row refused", {{"path", "/rest/v1/savings"}, {"method", "POST"}, {"status", 503}, {"times", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        injectFault(c.fault);
        EXPECT_ANY_THROW(create());
        // Cleared before counting, so a fault that was not used up cannot disturb the reads or the
        // next case.
        clearFaults();
        EXPECT_EQ(count("challenge?user_id=eq." + userId), 0);
        EXPECT_EQ(challengeSavingsCount(), 0);
        EXPECT_EQ(count("challenge_members?user_id=eq." + userId), 0);
    }
    // With the faults gone the same create succeeds. Had a failed attempt left a row behind, one
    // of the counts below would be 2 or more.
    create();
    EXPECT_EQ(count("challenge?user_id=eq." + userId), 1) << "saving again writes one set";
    EXPECT_EQ(challengeSavingsCount(), 1);
    EXPECT_EQ(count("challenge_members?user_id=eq." + userId), 1);
}

TEST_F(GoalRepositoryChallengesTest, JoiningOnceAndLeavingTakesOnlyTheUsersRows) {
    TestUser bob;
    const QString id = challengeOfAnotherUser(bob);
    const GoalRepository::Joined joined = runTask(challenges().joinChallenge(id));
    EXPECT_FALSE(joined.alreadyMember);
    EXPECT_EQ(joined.row.challengeUserId(), bob.id);
    // A second join is not an error; it reports the existing membership. The count stays at 2, Bob
    // and the user, and the user still has one savings row.
    EXPECT_TRUE(runTask(challenges().joinChallenge(id)).alreadyMember);
    EXPECT_EQ(runTask(challenges().queryChallengeMemberCount(id)), 2);
    EXPECT_EQ(challengeSavingsCount(), 1);

    // A member changes and deletes nothing of the challenge.
    EXPECT_ANY_THROW(runTask(challenges().updateChallenge(id, {{"title", "Mine"}})));
    EXPECT_ANY_THROW(runTask(challenges().deleteChallenges({id})));

    runTask(challenges().leaveChallenges({id}));
    EXPECT_TRUE(runTask(challenges().queryChallengesOf(userId)).isEmpty());
    EXPECT_EQ(challengeSavingsCount(), 0);
    // Read with Bob's token, since the signed-in user no longer belongs to the challenge at this
    // point.
    EXPECT_EQ(http->get("/rest/v1/challenge_members?challenge_id=eq." + id, bob.token).array().size(), 1)
        << "the creator stays";
}

TEST_F(GoalRepositoryChallengesTest, TheCreatorOfASharedChallengeChangesOnlyItsTitle) {
    const QString id = create();
    const TestUser bob = http->signUp(email("bob"));
    // Bob joins through the RPC with his own token; the repository would join the signed-in user,
    // who is already the creator.
    ASSERT_EQ(http->post("/rest/v1/rpc/join_challenge", {{"p_challenge_id", id}}, bob.token).status, 200);

    // An allowed column does not carry a forbidden one along: title and amount in one update are
    // refused together, and the amount is still 1250.5 at the end.
    EXPECT_ANY_THROW(runTask(challenges().updateChallenge(id, {{"title", "Trip"}, {"achieve_amount", 2000.0}})));
    EXPECT_ANY_THROW(runTask(challenges().deleteChallenges({id})));
    runTask(challenges().updateChallenge(id, {{"title", "Trip 2027"}}));
    const QJsonObject challenge = backendRows("challenge?id=eq." + id).first().toObject();
    EXPECT_EQ(challenge.value("title").toString(), "Trip 2027");
    EXPECT_EQ(challenge.value("achieve_amount").toDouble(), 1250.5);
}

TEST_F(GoalRepositoryChallengesTest, DeletingTakesTheChallengesWithTheirSavingsRows) {
    const QStringList ids{create(), create(), create()};
    const QString kept = create();
    runTask(challenges().deleteChallenges(ids));
    const QList<ChallengeMembersSavingsViewRow> rows = runTask(challenges().queryChallengesOf(userId));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().challengeId(), kept);
    // Four creates made four savings rows; deleting three challenges must take three of them and
    // leave the one of the kept challenge.
    EXPECT_EQ(challengeSavingsCount(), 1);
}

TEST_F(GoalRepositoryChallengesTest, TheChallengeJoinedLastComesFirst) {
    TestUser bob;
    // Bob's challenge is made before the user's own but joined after it, so the expected order can
    // only come from the time of joining, not of creation.
    const QString joinedLater = challengeOfAnotherUser(bob);
    const QString own = create();
    runTask(challenges().joinChallenge(joinedLater));
    const QList<ChallengeMembersSavingsViewRow> rows = runTask(challenges().queryChallengesOf(userId));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).challengeId(), joinedLater);
    EXPECT_EQ(rows.at(1).challengeId(), own);
}

}  // namespace
