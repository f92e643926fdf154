/*
 * Opens sync streams against a real backend and judges them by the JSON lines received so far. The
 * helpers parse the whole buffer anew on each call, so tests poll them through waitUntil, mostly
 * until the number of completed checkpoints reaches the next value, and then look at the data
 * lines. SyncStreamTest gives two users rows of their own, so that a leak from one to the other
 * would show. The last two tests start their own backend because they need other command line
 * options.
 */
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "backend_http.h"

// The sync stream: a snapshot of what the user may see, then live changes, resumable
// from a checkpoint; and faults injected into it.
namespace {

// One object per line, in order of arrival. A line that does not parse, such as one still
// incomplete, becomes an empty object, whose type matches nothing the callers look for.
QList<QJsonObject> messages(const BackendHttp::Stream& stream) {
    QList<QJsonObject> out;
    for (const QByteArray& line : stream.lines()) {
        if (!line.trimmed().isEmpty()) out << QJsonDocument::fromJson(line).object();
    }
    return out;
}

// Counts from the start of the stream, so a test waits for 1 after the snapshot, 2 after the first
// live change and so on.
int completes(const BackendHttp::Stream& stream) {
    int n = 0;
    for (const QJsonObject& m : messages(stream)) n += m.value("type").toString() == "checkpoint_complete";
    return n;
}

// The latest completed checkpoint wins; the string is empty if none has completed yet.
QString lastCheckpoint(const BackendHttp::Stream& stream) {
    QString cp;
    for (const QJsonObject& m : messages(stream)) {
        if (m.value("type").toString() == "checkpoint_complete") cp = m.value("checkpoint").toString();
    }
    return cp;
}

// Holds deletions as well as written rows, since both have the type data. Arrival order is kept,
// so last() is the newest change of that table.
QList<QJsonObject> dataFor(const BackendHttp::Stream& stream, const QString& table) {
    QList<QJsonObject> out;
    for (const QJsonObject& m : messages(stream)) {
        if (m.value("type").toString() == "data" && m.value("table").toString() == table) out << m;
    }
    return out;
}

}  // namespace

class SyncStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns from SetUp and the test body does not run, so the members below may stay
        // unset.
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", "admin-secret");
        const bool started = backend.start();
        // The child process took its environment at the start. Clearing the variable before the
        // assertion, which may return, keeps it from backends started later.
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started);
        http = std::make_unique<BackendHttp>(backend);
        user = http->signUp("sync@example.com");
        other = http->signUp("other-sync@example.com");
        // Written before the wallet: the snapshot test expects this name on the membership that
        // comes with the wallet.
        http->insert("profile", {{"id", user.id}, {"name", "Sam"}}, user);
        wallet = http->insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id");
        http->insert("input", {{"item", "Coffee"}, {"amount", 4.5}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
        const QJsonValue theirs = http->insert("wallet", {{"name", "Theirs"}, {"user_id", other.id}}, other).value("id");
        // These two rows must never show up in the first user's stream.
        http->insert("input", {{"item", "Secret"}, {"user_id", other.id}, {"wallet_id", theirs}}, other);
    }

    // Without a checkpoint the body is an empty object, which asks for a full snapshot.
    std::unique_ptr<BackendHttp::Stream> open(const QString& checkpoint = {}) {
        QJsonObject body;
        if (!checkpoint.isEmpty()) body.insert("checkpoint", checkpoint);
        return http->openStream("/sync/stream", QJsonDocument(body).toJson(), user.token);
    }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser user, other;
    QJsonValue wallet;
};

TEST_F(SyncStreamTest, SnapshotHoldsOnlyTheUsersRowsThenLiveChangesFollow) {
    auto stream = open();
    ASSERT_TRUE(waitUntil([&] { return completes(*stream) == 1; }, 10000)) << stream->received.constData();

    const auto inputs = dataFor(*stream, "input");
    ASSERT_EQ(inputs.size(), 1);
    const QJsonObject data = inputs.first().value("data").toObject();
    // The numeric key of the row travels as server_id instead, while wallet lines carry their
    // numeric id as text.
    EXPECT_EQ(inputs.first().value("id").toString(), data.value("client_uuid").toString()) << "input is keyed by client_uuid";
    EXPECT_GT(data.value("server_id").toInteger(), 0);
    EXPECT_EQ(data.value("item").toString(), "Coffee");
    const auto wallets = dataFor(*stream, "wallet");
    ASSERT_EQ(wallets.size(), 1);
    EXPECT_EQ(wallets.first().value("id").toString(), QString::number(wallet.toInteger()));
    // SetUp wrote no membership; the backend made it along with the wallet.
    const auto members = dataFor(*stream, "wallet_members");
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().value("data").toObject().value("user_name").toString(), "Sam");
    ASSERT_EQ(dataFor(*stream, "profile").size(), 1);
    EXPECT_EQ(dataFor(*stream, "profile").first().value("id").toString(), user.id);
    EXPECT_FALSE(stream->received.contains("Secret"));

    // Started before the insert, so the printed time includes the write itself. It is shown for
    // information and not checked.
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    const QJsonObject lunch = http->insert("input", {{"item", "Lunch"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    ASSERT_TRUE(waitUntil([&] { return completes(*stream) == 2; }, 10000));
    std::printf("[sync] live change arrived %lld ms after the write began\n", static_cast<long long>(sinceWrite.elapsed()));
    EXPECT_EQ(dataFor(*stream, "input").last().value("data").toObject().value("item").toString(), "Lunch");

    // Removed by its numeric id, yet the stream has to name it by client_uuid, the key under which
    // it was sent.
    http->remove("/rest/v1/input?id=eq." + QString::number(lunch.value("id").toInteger()), user.token);
    ASSERT_TRUE(waitUntil([&] { return completes(*stream) == 3; }, 10000));
    const QJsonObject deleted = dataFor(*stream, "input").last();
    EXPECT_EQ(deleted.value("op").toString(), "DELETE");
    EXPECT_EQ(deleted.value("id").toString(), lunch.value("client_uuid").toString());

    // The foreign row is written first: once Tea has arrived, a leaked line for the earlier write
    // should be there too, and its absence means something.
    http->insert("input", {{"item", "Secret 2"}, {"user_id", other.id}}, other);
    http->insert("input", {{"item", "Tea"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    ASSERT_TRUE(waitUntil([&] { return stream->received.contains("Tea"); }, 10000));
    EXPECT_FALSE(stream->received.contains("Secret 2"));
}

TEST_F(SyncStreamTest, AResumedStreamSendsOnlyWhatCameAfterItsCheckpoint) {
    QString checkpoint;
    {
        auto first = open();
        ASSERT_TRUE(waitUntil([&] { return completes(*first) == 1; }, 10000));
        checkpoint = lastCheckpoint(*first);
        // Closed before the next write, so the new row can reach the client only through the
        // resumed stream.
        first->reply->abort();
    }
    http->insert("input", {{"item", "After"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    auto resumed = open(checkpoint);
    ASSERT_TRUE(waitUntil([&] { return completes(*resumed) == 1; }, 10000));
    const auto inputs = dataFor(*resumed, "input");
    ASSERT_EQ(inputs.size(), 1) << resumed->received.constData();
    EXPECT_EQ(inputs.first().value("data").toObject().value("item").toString(), "After");
    // The wallet is older than the checkpoint; a line for it would mean that a whole snapshot was
    // sent.
    EXPECT_TRUE(dataFor(*resumed, "wallet").isEmpty());
    // Compared as numbers, since as text "10" would sort before "9".
    EXPECT_GT(lastCheckpoint(*resumed).toLongLong(), checkpoint.toLongLong());
}

TEST_F(SyncStreamTest, InjectedFaultsArriveAsSet) {
    EXPECT_EQ(http->admin("POST", "/admin/v1/faults", {{"path", "/rest/v1/input"}, {"status", 500}}, "wrong").status, 403);
    ASSERT_EQ(http->admin("POST", "/admin/v1/faults", {{"path", "/rest/v1/input"}, {"status", 500}, {"times", 1}}, "admin-secret").status, 204);
    EXPECT_EQ(http->get("/rest/v1/input", user.token).status, 500);
    // The fault was set with times 1, so the request before this one used it up.
    EXPECT_EQ(http->get("/rest/v1/input", user.token).status, 200) << "only once";

    ASSERT_EQ(http->admin("POST", "/admin/v1/faults", {{"path", "/sync/stream"}, {"cut_after_bytes", 40}, {"times", 1}}, "admin-secret").status, 204);
    auto cut = open();
    ASSERT_TRUE(waitUntil([&] { return cut->reply->isFinished(); }, 10000));
    // The cut may come anywhere within a line, so only the size and the lack of a completed
    // checkpoint are checked.
    EXPECT_LE(cut->received.size(), 40);
    EXPECT_EQ(completes(*cut), 0) << "the stream ended before its first checkpoint";

    ASSERT_EQ(http->admin("POST", "/admin/v1/faults", {{"path", "/sync/stream"}, {"malformed_utf8", true}, {"times", 1}}, "admin-secret").status, 204);
    auto garbled = open();
    // Neither byte can occur in valid UTF-8, so the raw buffer is searched instead of the parsed
    // messages.
    ASSERT_TRUE(waitUntil([&] { return garbled->received.contains("\xff\xfe"); }, 10000));
    garbled->reply->abort();
}

// With a change log of three entries, six writes push out changes that the old checkpoint still
// needs. Resuming from it would lose rows, so the backend has to start over.
TEST(SyncChangeLogTest, ACheckpointWhoseChangesWerePrunedStartsOverWithASnapshot) {
    if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
    BackendProcess backend;
    ASSERT_TRUE(backend.start({QStringLiteral("--sync-log-keep"), QStringLiteral("3")}));
    BackendHttp http(backend);
    const TestUser user = http.signUp("pruned@example.com");
    const QJsonValue wallet = http.insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id");
    // Unlike the fixture's open(), this sends the checkpoint key even when it is empty.
    const auto open = [&](const QString& checkpoint) {
        return http.openStream("/sync/stream", QJsonDocument(QJsonObject{{"checkpoint", checkpoint}}).toJson(), user.token);
    };
    // Follows a stream up to its first completed checkpoint and gives that checkpoint with the
    // number of input lines before it. EXPECT is used because ASSERT cannot return from a lambda
    // with a result.
    const auto checkpointOf = [&](const QString& from) {
        auto stream = open(from);
        EXPECT_TRUE(waitUntil([&] { return completes(*stream) == 1; }, 10000));
        stream->reply->abort();
        return std::make_pair(lastCheckpoint(*stream), dataFor(*stream, "input").size());
    };
    const QString old = checkpointOf({}).first;
    for (int i = 0; i < 6; ++i) http.insert("input", {{"item", "Row"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);

    auto again = open(old);
    ASSERT_TRUE(waitUntil([&] { return completes(*again) == 1; }, 10000));
    again->reply->abort();
    // The three kept changes alone could give at most three rows.
    EXPECT_EQ(dataFor(*again, "input").size(), 6);
    EXPECT_EQ(dataFor(*again, "wallet").size(), 1) << "a full snapshot, not only the kept changes";
    EXPECT_EQ(messages(*again).first().value("type").toString(), "reset") << "announced before the snapshot";

    // A checkpoint within what is kept still resumes with the later changes only.
    http.insert("input", {{"item", "Latest"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    // One write since that checkpoint is well within the three kept, so one line comes and not all
    // seven rows.
    EXPECT_EQ(checkpointOf(lastCheckpoint(*again)).second, 1);
}

// If every wake-up began the wait for the next keep-alive anew, writes about 100 ms apart would
// never let 200 ms pass and no keep-alive would be sent.
TEST(SyncKeepAliveTest, AQuietStreamGetsItsKeepAlivesWhileOtherWritesWakeTheServer) {
    if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
    BackendProcess backend;
    ASSERT_TRUE(backend.start({QStringLiteral("--sync-keepalive-ms"), QStringLiteral("200")}));
    BackendHttp http(backend);
    const TestUser user = http.signUp("quiet@example.com");
    const TestUser busy = http.signUp("busy@example.com");
    auto stream = http.openStream("/sync/stream", "{}", user.token);
    ASSERT_TRUE(waitUntil([&] { return completes(*stream) == 1; }, 10000));
    // Writes to a table no stream carries, more often than the keep-alive interval: each
    // wakes the stream, none gives it a line to send.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 1200) {
        http.insert("chat_history", {{"message", "elsewhere"}, {"user_id", busy.id}}, busy);
        // The condition never holds, so this simply waits out its 100 ms.
        waitUntil([] { return false; }, 100);
    }
    stream->reply->abort();
    int keepAlives = 0;
    for (const QJsonObject& m : messages(*stream)) keepAlives += m.value("type").toString() == "keepalive";
    // 1200 ms have room for about six at 200 ms each; asking for three leaves slack for a slow
    // machine.
    EXPECT_GE(keepAlives, 3);
}
