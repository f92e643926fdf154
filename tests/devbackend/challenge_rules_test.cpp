/*
 * Runs a backend and checks, over HTTP, what each user may do to a shared challenge and to the
 * rows that hang on it. The fixture gives every test a challenge of alice's titled "Trip", a
 * savings row of hers and the membership joining the two; bob comes in through the join_challenge
 * call. A test then acts with one user's token and reads back with a chosen user's token, because
 * the rows a read returns depend on who asks. Refusals are compared by HTTP status and by the
 * error code in the body, and reads after them show that the rows are still there.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "backend_http.h"
#include "event_loop.h"

// Challenges on the backend: the creator alone changes and deletes the challenge, only
// its title once someone has joined; memberships are their users' own, one each, made
// directly by the creator and by others through join_challenge; leaving and deleting
// take the rows that belong to them; an invitation shows only the title and the
// creator, and the members' transactions stay their authors'.
namespace {

// GoogleTest builds a new fixture object for each test, so the challenge and savings ids below
// belong to one test and are filled again by SetUp. The users and the http client come from the
// base class.
class ChallengeRulesTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        // A fatal assertion in the base SetUp would end that function alone, not this one. Without
        // this check the inserts below would still be tried with no backend running.
        if (!running()) return;
        // The membership names both a challenge and a savings row, so those two are inserted first
        // and their ids kept. The challenge's id has to be read from the answer, since the server
        // refuses one chosen by the client.
        challenge = http->insert("challenge",
                                 {{"user_id", alice.id}, {"type", "savings"}, {"title", "Trip"},
                                  {"achieve_amount", 1000.0}, {"currency_code", "EUR"}},
                                 alice)
                        .value("id")
                        .toString();
        aliceSavings = newSavings(alice);
        http->insert("challenge_members", {{"challenge_id", challenge}, {"user_id", alice.id}, {"savings_id", aliceSavings}},
                     alice);
    }

    // Each call makes another row, which stays unused until a membership names it. The type
    // matters: a "challenge" row can back a membership, while a "one-off" goal is refused there.
    qint64 newSavings(const TestUser& user) {
        return http->insert("savings", {{"user_id", user.id}, {"type", "challenge"}}, user).value("id").toInteger();
    }
    HttpResult join(const TestUser& user) {
        return http->post("/rest/v1/rpc/join_challenge", {{"p_challenge_id", challenge}}, user.token);
    }
    // The path is a filter, so the same string serves to read, patch and delete. A read that
    // matches nothing gives an empty array, which is what count() relies on.
    QString challengePath() const { return "/rest/v1/challenge?id=eq." + challenge; }
    QString memberPath(const TestUser& user) const {
        return "/rest/v1/challenge_members?challenge_id=eq." + challenge + "&user_id=eq." + user.id;
    }
    // Counts the rows this user can see. Zero can mean deleted or merely hidden, so a check that a
    // row is gone should read as someone who could see it before.
    int count(const QString& path, const TestUser& user) { return http->get(path, user.token).array().size(); }
    // Books 5.0 into the savings row as the user's own transaction in the challenge. The totals
    // test expects exactly this 5 back, and the stream test searches for the item text "coins", so
    // both depend on these values.
    void addRecord(const TestUser& user, qint64 savingsId) {
        http->insert("input",
                     {{"user_id", user.id}, {"type", "Challenge"}, {"challenge_id", challenge}, {"savings_id", savingsId},
                      {"item", "coins"}, {"amount", 5.0}, {"date", "2027-01-02T00:00:00"}},
                     user);
    }
    // The defaults are a 403 with 42501, PostgreSQL's code for insufficient privilege; other kinds
    // of refusal pass their own pair. A failure is reported at the lines of this helper, so the
    // text in what is what tells the calls apart. The checks are not fatal, so a test goes on to
    // its next refusal.
    static void expectRefused(const HttpResult& r, const char* what, int status = 403, const char* code = "42501") {
        EXPECT_EQ(r.status, status) << what << ": " << r.body.constData();
        EXPECT_EQ(r.object().value("code").toString(), code) << what << ": " << r.body.constData();
    }

    // Kept as text because it goes straight into URLs; savings ids are integers and need
    // QString::number there.
    QString challenge;
    qint64 aliceSavings = 0;
};

TEST_F(ChallengeRulesTest, IdsAreTheServersAndTheCreatorStaysTheCreator) {
    // Expected as a matter of permission, 42501, and not as a complaint that "abc" is a malformed
    // id.
    expectRefused(http->post("/rest/v1/challenge", {{"id", "abc"}, {"user_id", alice.id}, {"title", "x"}}, alice.token),
                  "a client's id");
    expectRefused(http->post("/rest/v1/challenge", {{"title", "x"}}, alice.token), "a challenge of no one");
    expectRefused(http->post("/rest/v1/challenge", {{"user_id", alice.id}, {"title", "x"}}, bob.token),
                  "a challenge in another's name");
    expectRefused(http->patch(challengePath(), {{"user_id", bob.id}}, alice.token), "handing the challenge over");
    // QJsonValue() is a JSON null, so this asks to clear the creator, which differs from leaving
    // the key out.
    expectRefused(http->patch(challengePath(), {{"user_id", QJsonValue()}}, alice.token), "dropping the creator");
    // The allowed counterpart: alice is still the single member, so the goal may change from 1000
    // to 1500. The next test sends the same field after bob has joined and is refused.
    EXPECT_EQ(http->patch(challengePath(), {{"achieve_amount", 1500.0}, {"title", "Trip!"}}, alice.token).status, 200)
        << "alone, the creator changes the goal";
}

TEST_F(ChallengeRulesTest, AJoinedMemberCannotTouchTheChallengeOrOthersRows) {
    // Fatal on failure, because the refusals below are about a member. If the join had not worked,
    // they would show no more than what a stranger is refused.
    const HttpResult joined = join(bob);
    ASSERT_EQ(joined.status, 200) << joined.body.constData();
    EXPECT_FALSE(joined.object().value("already_member").toBool());
    EXPECT_EQ(joined.object().value("challenge_user_id").toString(), alice.id);
    EXPECT_EQ(joined.object().value("challenge_title").toString(), "Trip");

    expectRefused(http->patch(challengePath(), {{"title", "Mine"}}, bob.token), "member renames");
    expectRefused(http->patch(challengePath(), {{"user_id", bob.id}}, bob.token), "member takes over");
    expectRefused(http->remove(challengePath(), bob.token), "member deletes the challenge");
    expectRefused(http->remove(memberPath(alice), bob.token), "member removes the creator");
    // The patch carries a savings row of bob's own, so the refusal concerns whose membership it is
    // and not whose savings row it names.
    expectRefused(http->patch(memberPath(alice), {{"savings_id", newSavings(bob)}}, bob.token), "member edits another's row");
    // Shared now: the goal stays, the title may change.
    expectRefused(http->patch(challengePath(), {{"achieve_amount", 1.0}}, alice.token), "the goal of a shared challenge");
    // The title alone is accepted a few lines below. Paired with the currency the whole request is
    // refused, so a forbidden field is not quietly dropped from a patch.
    expectRefused(http->patch(challengePath(), {{"title", "T"}, {"currency_code", "USD"}}, alice.token),
                  "the currency with the title");
    expectRefused(http->remove(challengePath(), alice.token), "deleting a shared challenge");
    EXPECT_EQ(http->patch(challengePath(), {{"title", "Trip 2027"}}, alice.token).status, 200);
    // The deletes refused above left both the challenge and the creator's membership in place.
    EXPECT_EQ(count(challengePath(), alice), 1);
    EXPECT_EQ(count(memberPath(alice), alice), 1);
}

TEST_F(ChallengeRulesTest, MembershipsAreTheirUsersOwnAndOneEach) {
    // Stays unused, as both inserts that name it are refused. It is counted again further down.
    const qint64 bobSavings = newSavings(bob);
    // The row is consistent in itself, with bob's own id and savings row, so what is refused is
    // the way in: bob has to join through the call.
    expectRefused(http->post("/rest/v1/challenge_members",
                             {{"challenge_id", challenge}, {"user_id", bob.id}, {"savings_id", bobSavings}}, bob.token),
                  "joining by a direct insert");
    expectRefused(http->post("/rest/v1/challenge_members",
                             {{"challenge_id", challenge}, {"user_id", bob.id}, {"savings_id", bobSavings}}, alice.token),
                  "the creator adds someone else");
    // A fresh savings row is used so that the clash is on the user and the challenge alone. That
    // is a conflict, 409 with PostgreSQL's unique violation 23505, and not a lack of permission.
    expectRefused(http->post("/rest/v1/challenge_members",
                             {{"challenge_id", challenge}, {"user_id", alice.id}, {"savings_id", newSavings(alice)}},
                             alice.token),
                  "a second membership", 409, "23505");
    const qint64 goal =
        http->insert("savings", {{"user_id", alice.id}, {"type", "one-off"}, {"title", "Car"}}, alice).value("id").toInteger();
    // Alice has no membership in this second challenge, so the two refusals below cannot come from
    // the rule of one membership each; they are about the savings row.
    const QString second =
        http->insert("challenge", {{"user_id", alice.id}, {"type", "savings"}, {"title", "Two"}}, alice).value("id").toString();
    expectRefused(http->post("/rest/v1/challenge_members",
                             {{"challenge_id", second}, {"user_id", alice.id}, {"savings_id", goal}}, alice.token),
                  "a savings goal as the membership's row");
    // Here the row has the right type but already backs her membership in the first challenge. The
    // expected answer is the default 403, not the 409 of a duplicate membership.
    expectRefused(http->post("/rest/v1/challenge_members",
                             {{"challenge_id", second}, {"user_id", alice.id}, {"savings_id", aliceSavings}}, alice.token),
                  "a savings row another membership uses");

    ASSERT_EQ(join(bob).status, 200);
    // A repeated join succeeds and says so through already_member, so a caller may retry it
    // without handling an error.
    const HttpResult again = join(bob);
    ASSERT_EQ(again.status, 200) << again.body.constData();
    EXPECT_TRUE(again.object().value("already_member").toBool());
    EXPECT_EQ(count(memberPath(bob), bob), 1) << "joining twice keeps one membership";
    // Two rows are bobSavings and the one the first join made. A third would mean that the
    // repeated join had created a savings row again.
    EXPECT_EQ(count("/rest/v1/savings?type=eq.challenge&user_id=eq." + bob.id, bob), 2)
        << "the unused row made above and the one of the join";
    // A well-formed id that matches no challenge gives 404 with P0002, PostgreSQL's code for no
    // data found, which sets it apart from a refusal.
    expectRefused(http->post("/rest/v1/rpc/join_challenge", {{"p_challenge_id", "00000000-0000-0000-0000-000000000000"}},
                             bob.token),
                  "an unknown challenge", 404, "P0002");
}

TEST_F(ChallengeRulesTest, LeavingTakesOnlyTheLeaversRows) {
    ASSERT_EQ(join(bob).status, 200);
    // The join made this row itself, so its id is read from the membership. It must be read before
    // bob leaves, because the membership that names it goes then.
    const qint64 bobSavings =
        http->get(memberPath(bob), bob.token).array().first().toObject().value("savings_id").toInteger();
    addRecord(alice, aliceSavings);
    addRecord(bob, bobSavings);
    // Tried while bob is still a member. The creator's own membership ends with the challenge, not
    // by leaving.
    expectRefused(http->remove(memberPath(alice), alice.token), "the creator leaves her own challenge");

    EXPECT_EQ(http->remove(memberPath(bob), bob.token).status, 200);
    // Read as alice, who is still a member; bob's own read could come back empty just because he
    // has left.
    EXPECT_EQ(count(memberPath(bob), alice), 0);
    // Bob reads his own savings row and transactions here, so zero means that leaving removed
    // them.
    EXPECT_EQ(count("/rest/v1/savings?id=eq." + QString::number(bobSavings), bob), 0);
    EXPECT_EQ(count("/rest/v1/input?challenge_id=eq." + challenge + "&user_id=eq." + bob.id, bob), 0);
    EXPECT_EQ(count("/rest/v1/input?challenge_id=eq." + challenge, alice), 1) << "the creator's record stays";
    EXPECT_EQ(count(memberPath(alice), alice), 1);
    EXPECT_EQ(count("/rest/v1/savings?id=eq." + QString::number(aliceSavings), alice), 1);
}

// A membership's savings row goes only with the membership: deleting it is refused, for
// the creator (whose membership goes only with the challenge) as for a member (who leaves
// by deleting the membership), by id or among other goals, and nothing of either goes. Nor
// is a membership moved to another challenge, by an update or a merging insert: the
// challenge keeps its creator among its members.
TEST_F(ChallengeRulesTest, AMembershipsSavingsRowGoesOnlyWithTheMembership) {
    ASSERT_EQ(join(bob).status, 200);
    const qint64 bobSavings =
        http->get(memberPath(bob), bob.token).array().first().toObject().value("savings_id").toInteger();
    addRecord(alice, aliceSavings);
    addRecord(bob, bobSavings);
    // An ordinary goal that may be deleted on its own. It goes into the mixed delete below to show
    // that one protected row stops the whole request.
    const qint64 goal =
        http->insert("savings", {{"user_id", alice.id}, {"type", "one-off"}, {"title", "Car"}}, alice).value("id").toInteger();
    const QString aliceRow = "/rest/v1/savings?id=eq." + QString::number(aliceSavings);
    const HttpResult refused = http->remove(aliceRow, alice.token);
    expectRefused(refused, "the creator deletes her membership's savings row");
    // Compares the entire body: details and hint have to be present as JSON null, and a further
    // key would fail too. The order of the keys plays no part in comparing two QJsonObjects.
    EXPECT_EQ(refused.object(), (QJsonObject{{"code", "42501"},
                                             {"message", "a challenge membership's savings row goes only with the "
                                                         "membership: leave the challenge, or delete it"},
                                             {"details", QJsonValue()},
                                             {"hint", QJsonValue()}}))
        << refused.body.constData();
    // One request names a free row and a protected one. Had it worked row by row, the goal would
    // be gone and the count of 1 for it below would fail.
    expectRefused(http->remove("/rest/v1/savings?id=in.(" + QString::number(goal) + "," + QString::number(aliceSavings) + ")",
                               alice.token),
                  "the row among other goals");
    expectRefused(http->remove("/rest/v1/savings?id=eq." + QString::number(bobSavings), bob.token),
                  "a member deletes his membership's savings row");
    EXPECT_EQ(count(aliceRow, alice), 1);
    EXPECT_EQ(count("/rest/v1/savings?id=eq." + QString::number(goal), alice), 1) << "a refusal deletes nothing";
    EXPECT_EQ(count(memberPath(alice), bob), 1) << "the creator is still a member";
    EXPECT_EQ(count(memberPath(bob), bob), 1);
    // One record was booked per user and each user sees their own, so both counts are 1 and not 2.
    EXPECT_EQ(count("/rest/v1/input?challenge_id=eq." + challenge, alice), 1);
    EXPECT_EQ(count("/rest/v1/input?challenge_id=eq." + challenge, bob), 1);

    // Nor does the creator's membership move to another challenge of hers.
    const QString other =
        http->insert("challenge", {{"user_id", alice.id}, {"type", "savings"}, {"title", "Other"}}, alice).value("id").toString();
    // The complete stored row is fetched so that the merging insert below can repeat it with a
    // single field changed.
    const QJsonObject membership = http->get(memberPath(alice), alice.token).array().first().toObject();
    expectRefused(http->patch(memberPath(alice), {{"challenge_id", other}}, alice.token), "a membership moved");
    QJsonObject moved = membership;
    moved.insert("challenge_id", other);
    // With merge-duplicates, an insert whose key matches a stored row updates that row. This is
    // therefore a second route to the change the patch above asked for, and it needs the same
    // refusal.
    expectRefused(http->post("/rest/v1/challenge_members", moved, alice.token,
                             {{"Prefer", "return=representation,resolution=merge-duplicates"}}),
                  "a membership moved by a merging insert");
    EXPECT_EQ(count(memberPath(alice), bob), 1);
    // Both members are still listed, alice and bob, read here as bob.
    EXPECT_EQ(http->get("/rest/v1/challenge_members_savings_view?challenge_id=eq." + challenge, bob.token).array().size(), 2);

    // Leaving is the membership's delete: it takes the member's savings row along.
    EXPECT_EQ(http->remove(memberPath(bob), bob.token).status, 200);
    EXPECT_EQ(count("/rest/v1/savings?id=eq." + QString::number(bobSavings), bob), 0);
    // A "challenge" savings row no membership uses is an ordinary row of its user's.
    const qint64 unused = newSavings(alice);
    // The answer lists the deleted rows, so a size of 1 shows that the row really went and that
    // the request did not just match nothing.
    EXPECT_EQ(http->remove("/rest/v1/savings?id=eq." + QString::number(unused), alice.token).array().size(), 1);
}

TEST_F(ChallengeRulesTest, DeletingAOneMemberChallengeTakesEverythingOfIt) {
    addRecord(alice, aliceSavings);
    // A goal with no link to the challenge, there to show how far the delete reaches.
    const qint64 goal =
        http->insert("savings", {{"user_id", alice.id}, {"type", "one-off"}, {"title", "Car"}}, alice).value("id").toInteger();

    // Bob never joins in this test, which is why the creator's delete is allowed. The reads that
    // follow are made as alice, the owner of all these rows.
    EXPECT_EQ(http->remove(challengePath(), alice.token).status, 200);
    EXPECT_EQ(count(challengePath(), alice), 0);
    EXPECT_EQ(count("/rest/v1/challenge_members?challenge_id=eq." + challenge, alice), 0);
    EXPECT_EQ(count("/rest/v1/input?challenge_id=eq." + challenge, alice), 0);
    EXPECT_EQ(count("/rest/v1/savings?id=eq." + QString::number(aliceSavings), alice), 0);
    EXPECT_EQ(count("/rest/v1/savings?id=eq." + QString::number(goal), alice), 1) << "other savings stay";
}

TEST_F(ChallengeRulesTest, AnInvitationShowsTitleAndCreatorOnlyToAnySignedInCaller) {
    // The invitation's inviter_name is expected to be this profile's name, so the profile has to
    // exist before the first call.
    http->insert("profile", {{"id", alice.id}, {"name", "Alice"}}, alice);
    // Every call through here must answer 200, the one with an unknown id included. A body that is
    // not a JSON object turns into an empty object.
    const auto invitation = [&](const QString& id, const TestUser& user) {
        const HttpResult r = http->post("/rest/v1/rpc/challenge_invitation", {{"p_challenge_id", id}}, user.token);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return QJsonDocument::fromJson(r.body).object();
    };
    const QJsonObject before = invitation(challenge, bob);
    EXPECT_EQ(before.value("challenge_id").toString(), challenge);
    EXPECT_EQ(before.value("challenge_title").toString(), "Trip");
    EXPECT_EQ(before.value("inviter_name").toString(), "Alice");
    EXPECT_FALSE(before.value("already_member").toBool());
    // QJsonObject::keys() returns the keys sorted, so the expected list is alphabetical. The exact
    // comparison makes any additional field in the answer fail the test.
    EXPECT_EQ(before.keys(), (QStringList{"already_member", "challenge_id", "challenge_title", "inviter_name"}))
        << "nothing of the members";
    EXPECT_EQ(count("/rest/v1/challenge_members_savings_view?challenge_id=eq." + challenge, bob), 0)
        << "a non-member still reads nothing of the challenge";
    ASSERT_EQ(join(bob).status, 200);
    EXPECT_TRUE(invitation(challenge, bob).value("already_member").toBool());
    // An unknown id gives an empty answer with status 200, unlike join_challenge, which answers
    // 404.
    EXPECT_TRUE(invitation("00000000-0000-4000-8000-000000000000", bob).isEmpty()) << "an unknown id";
    // A null token stands for a caller who is not signed in. Dividing the status by 100 accepts
    // any 4xx, so the exact refusal is left open.
    EXPECT_EQ(http->post("/rest/v1/rpc/challenge_invitation", {{"p_challenge_id", challenge}}, QString()).status / 100, 4)
        << "signed in only";
}

TEST_F(ChallengeRulesTest, MembersSeeEachOthersTotalsButNotTheirTransactions) {
    ASSERT_EQ(join(bob).status, 200);
    const qint64 wallet =
        http->insert("wallet", {{"name", "Alice's"}, {"user_id", alice.id}, {"currency_code", "EUR"}}, alice).value("id").toInteger();
    addRecord(alice, aliceSavings);
    // This leg points at the savings row through linking_savings_id, where addRecord uses
    // savings_id. It also carries 5.0, yet the total expected below is 5 and not 10, so the leg
    // does not add to the ranking.
    const qint64 leg = http->insert("input", {{"user_id", alice.id}, {"type", "Challenge"}, {"challenge_id", challenge},
                                              {"wallet_id", wallet}, {"linking_savings_id", aliceSavings}, {"amount", 5.0},
                                              {"item", "alice-leg"}},
                                    alice)
                           .value("id").toInteger();
    // The same savings row is read by both users: bob gets no transactions, while alice sees her
    // one record in the view.
    EXPECT_EQ(count("/rest/v1/input?challenge_id=eq." + challenge, bob), 0);
    EXPECT_EQ(count("/rest/v1/input_challenge_view?savings_id=eq." + QString::number(aliceSavings), bob), 0);
    EXPECT_EQ(count("/rest/v1/input_challenge_view?savings_id=eq." + QString::number(aliceSavings), alice), 1);
    const QJsonArray ranking =
        http->get("/rest/v1/challenge_members_savings_view?challenge_id=eq." + challenge + "&user_id=eq." + alice.id, bob.token)
            .array();
    ASSERT_EQ(ranking.size(), 1) << "the totals stay the members'";
    EXPECT_DOUBLE_EQ(ranking.first()["total_amount"].toDouble(), 5);
    // The status of this delete is not looked at; what counts is that alice still finds the row
    // afterwards.
    http->remove("/rest/v1/input?id=eq." + QString::number(leg), bob.token);
    EXPECT_EQ(count("/rest/v1/input?id=eq." + QString::number(leg), alice), 1) << "Bob cannot delete Alice's leg";
    // A record must be in a challenge of the writer's.
    const TestUser carol = http->signUp("carol@example.com");
    const HttpResult foreign = http->post("/rest/v1/input", {{"user_id", carol.id}, {"type", "Challenge"},
                                                            {"challenge_id", challenge}, {"amount", 1.0}}, carol.token);
    EXPECT_EQ(foreign.status / 100, 4) << foreign.body.constData();

    // Nor over the sync stream.
    auto stream = http->openStream("/sync/stream", "{}", bob.token);
    // The absence of a text proves something only once the data has arrived, so the test waits up
    // to 10 seconds for the checkpoint to complete before searching the stream.
    ASSERT_TRUE(waitUntil([&] { return stream->received.contains("checkpoint_complete"); }, 10000));
    // "coins" is the item addRecord writes and "alice-leg" that of the wallet leg, so the two
    // searches cover both of alice's transactions.
    EXPECT_FALSE(stream->received.contains("coins")) << stream->received.constData();
    EXPECT_FALSE(stream->received.contains("alice-leg"));
}

}  // namespace
