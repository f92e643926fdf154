/*
 * Checks the write rules of the voting tables by sending requests as two signed-up users, Alice
 * and Bob, and without a session. The tests act on one open request picked from the demo catalogue
 * in SetUp(), cast votes with vote() and read the public number back with votes(). Refusals are
 * judged twice: by the status and error code of the answer, and by reading the rows and the count
 * again afterwards. The last test reads the whole catalogue with no user token.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"

// The feature request tables on a backend with the demo catalogue: the server counts the
// votes from the vote rows, which are each user's own, one per request; nobody writes
// the catalogue or a number of votes; suggestions are their writer's own.
class FeatureRequestRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        ASSERT_TRUE(backend.start({"--seed", "demo"})) << backend.output().toStdString();
        http = std::make_unique<BackendHttp>(backend);
        alice = http->signUp("alice@example.com");
        bob = http->signUp("bob@example.com");
        // Sorted by id, so each run of the same catalogue picks the same request: the open one
        // with the lowest id.
        const QJsonArray open = http->get("/rest/v1/feature_request?is_completed=eq.false&order=id", alice.token).array();
        ASSERT_FALSE(open.isEmpty());
        feature = open.first().toObject().value("id").toInteger();
    }

    // Gives -1 when the request's row or its number is missing, so a failed read is not mistaken
    // for a request with no votes.
    qint64 votes() {
        return http->get(QStringLiteral("/rest/v1/feature_request?id=eq.%1").arg(feature), alice.token)
            .array()
            .first()
            .toObject()
            .value("votes")
            .toInteger(-1);
    }
    // Without a `user_id` in `row` the server has to fill in the voter from the token. A test
    // passes one to try voting in another name; `feature_id` is set last and replaces any value
    // given.
    HttpResult vote(const TestUser& user, QJsonObject row = {}) {
        row.insert("feature_id", feature);
        return http->post("/rest/v1/users_feature_request", row, user.token);
    }
    // The filter names the request but no user. Which votes come back, or are deleted, is
    // therefore decided by the token sent with it, and that is what the tests rely on.
    QString ownVotes(qint64 id) const { return QStringLiteral("/rest/v1/users_feature_request?feature_id=eq.%1").arg(id); }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser alice, bob;
    qint64 feature = 0;
};

TEST_F(FeatureRequestRulesTest, TheServerCountsEachUsersOneVote) {
    // The catalogue may start with any number of votes, so the checks compare with this value and
    // not with fixed numbers.
    const qint64 before = votes();
    const HttpResult cast = vote(alice);
    ASSERT_EQ(cast.status, 201) << cast.body.constData();
    EXPECT_EQ(cast.array().first()["user_id"].toString(), alice.id) << "the server names the voter";
    ASSERT_EQ(vote(bob).status, 201);
    EXPECT_EQ(votes(), before + 2);

    // Each sees only their own vote; a delete of someone else's takes nothing.
    EXPECT_EQ(http->get(ownVotes(feature), alice.token).array().size(), 1);
    // A delete answers with the rows it took. The empty array shows that Bob's row was out of
    // reach for Alice's token, though the filter names it exactly.
    EXPECT_TRUE(http->remove(ownVotes(feature) + "&user_id=eq." + bob.id, alice.token).array().isEmpty());
    EXPECT_EQ(votes(), before + 2);

    // The same path is sent twice with different tokens, and each takes only the sender's row;
    // both are needed to get back to `before`.
    ASSERT_EQ(http->remove(ownVotes(feature), alice.token).status, 200);
    ASSERT_EQ(http->remove(ownVotes(feature), bob.token).status, 200);
    EXPECT_EQ(votes(), before);
    EXPECT_TRUE(http->get(ownVotes(feature), alice.token).array().isEmpty());
}

TEST_F(FeatureRequestRulesTest, RefusedWritesLeaveTheCountAsItWas) {
    ASSERT_EQ(vote(alice).status, 201);
    const qint64 counted = votes();
    const QString alicesVote = ownVotes(feature);
    // The requests are sent while this array is being built, in the order listed, so all of them
    // are done before the loop checks the first answer. The codes are PostgreSQL's: 23505 for a
    // duplicate key, 23503 for a missing referenced row, 42501 for insufficient privilege. They
    // tell apart the two cases that share status 409.
    const struct {
        const char* what;
        HttpResult result;
        int status;
        const char* code;
    } cases[] = {
        {"a second vote of the same pair", vote(alice), 409, "23505"},
        {"a vote in another user's name", vote(alice, {{"user_id", bob.id}}), 403, "42501"},
        {"a vote for no request", http->post("/rest/v1/users_feature_request", {{"feature_id", 999999}}, alice.token),
         409, "23503"},
        {"a changed number of votes", http->patch(QStringLiteral("/rest/v1/feature_request?id=eq.%1").arg(feature),
                                                  {{"votes", 500}}, alice.token), 403, "42501"},
        {"a new request", http->post("/rest/v1/feature_request", {{"title", "Mine"}}, alice.token), 403, "42501"},
        {"a vote moved to another request",
         http->patch(alicesVote, {{"feature_id", feature + 1}}, alice.token), 403, "42501"},
        {"a vote handed to another user", http->patch(alicesVote, {{"user_id", bob.id}}, alice.token), 403, "42501"},
        {"a vote without a session", vote(TestUser{}), 401, "42501"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.status, c.status) << c.result.body.constData();
        EXPECT_EQ(c.result.object()["code"].toString(), c.code);
    }
    EXPECT_EQ(votes(), counted);
    // The count alone would not notice a vote handed from Alice to Bob, as the total stays the
    // same. These two reads show whose it still is.
    EXPECT_EQ(http->get(alicesVote, alice.token).array().size(), 1);
    EXPECT_TRUE(http->get(alicesVote, bob.token).array().isEmpty());
}

TEST_F(FeatureRequestRulesTest, SuggestionsAreTheirWritersOwn) {
    // A single space is accepted and comes back unchanged: the text is neither trimmed nor refused
    // as blank.
    const HttpResult sent = http->post("/rest/v1/other_feature_request", {{"request", " "}}, alice.token);
    ASSERT_EQ(sent.status, 201) << sent.body.constData();
    EXPECT_EQ(sent.array().first()["user_id"].toString(), alice.id);
    EXPECT_EQ(sent.array().first()["request"].toString(), " ");
    const HttpResult forged =
        http->post("/rest/v1/other_feature_request", {{"request", "x"}, {"user_id", alice.id}}, bob.token);
    EXPECT_EQ(forged.status, 403) << forged.body.constData();
    // Still one row for Alice, so Bob's forged suggestion was not stored under her name.
    EXPECT_EQ(http->get("/rest/v1/other_feature_request", alice.token).array().size(), 1);
    EXPECT_TRUE(http->get("/rest/v1/other_feature_request", bob.token).array().isEmpty());
    EXPECT_EQ(http->post("/rest/v1/other_feature_request", {{"request", "x"}}).status, 401);
}

TEST_F(FeatureRequestRulesTest, TheDemoCatalogueSpeaksEveryLanguageAndIsReadBeforeSignIn) {
    // The anonymous key reads the catalogue (and nothing of anyone's votes).
    const HttpResult catalogue = http->get("/rest/v1/feature_request?order=id");
    ASSERT_EQ(catalogue.status, 200) << catalogue.body.constData();
    EXPECT_EQ(http->get("/rest/v1/users_feature_request").status, 401);
    int open = 0, completed = 0;
    for (const QJsonValue& value : catalogue.array()) {
        const QJsonObject row = value.toObject();
        (row["is_completed"].toBool() ? completed : open) += 1;
        // Three fields times nine suffixes make 27 columns for each row; the empty suffix is the
        // base column. A column that does not exist reads as an empty string, so it fails too.
        for (const char* field : {"title", "description", "status"}) {
            for (const char* suffix : {"", "_es", "_fr", "_hi", "_jp", "_kr", "_vn", "_hans", "_hant"}) {
                const QString column = QString::fromLatin1(field) + QString::fromLatin1(suffix);
                EXPECT_FALSE(row[column].toString().isEmpty()) << row["id"].toInteger() << " " << column.toStdString();
            }
        }
    }
    EXPECT_GE(open, 3);
    EXPECT_GE(completed, 2);
}
