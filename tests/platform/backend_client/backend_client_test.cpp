/*
 * Runs the app's backend client and table classes against a live backend process, with a new user,
 * profile and wallet for each test. The fixture starts the backend, signs the user up through a
 * client and installs that client in SupaFlow, which the table and storage calls then use without
 * being handed one. Derived fixtures shorten the token lifetime or add a second device behind a
 * relay that records requests and can drop replies. The tests cover rows, typed reading, error
 * codes, kept sessions, uploads, the streamed assistant answer, sign-out and token refresh. Setup
 * and teardown order matters, because clients depend on the running backend and SupaFlow is given
 * a plain pointer.
 */
#include "backend/api_requests/api_calls.h"
#include "backend/supabase/database/database.h"
#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "backend/supabase/database/typed_table_query.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "platform/backend_client/backend_client.h"
#include "platform/backend_client/backend_error.h"
#include "platform/build_settings/build_settings.h"

#include "backend_http.h"
#include "backend_process.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "tcp_relay.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A real dovra-backend, one signed-up user, and the app's client installed as SupaFlow's.
class BackendClientTest : public DataRootTest {
protected:
    // Each step feeds the next: the backend must run before its address is known, the client needs
    // the key, and the profile and wallet rows need the id of the signed-up user.
    void SetUp() override {
        DataRootTest::SetUp();
        ASSERT_TRUE(backend.start({"--token-lifetime", QString::number(tokenLifetime())})) << backend.output().toStdString();
        // A separate run of the backend on the same database prints the key, so it matches the
        // server that is already running.
        const QString key = backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"});
        client = std::make_unique<BackendClient>(BackendClient::Options{
            backend.baseUrl(), key, "dovra-tests", QDir(root()).filePath("session.json")});
        // Table objects such as ProfileTable() are made without a client, so this has to come
        // before the first insert below.
        SupaFlow::install(client.get());
        const AuthSession session = runTask(client->signUp(email(), "a-long-password-1"));
        userId = session.userId();
        runTask(ProfileTable().insert({{"id", userId}, {"name", "Ann"}}));
        walletId = runTask(WalletTable().insert({{"name", "Main"}, {"user_id", userId}})).id();
    }
    // Undoes the setup in reverse. SupaFlow lets go of the pointer before the client it points to
    // is destroyed, and the client goes before its backend stops.
    void TearDown() override {
        SupaFlow::install(nullptr);
        client.reset();
        backend.stop();
        DataRootTest::TearDown();
    }
    // In seconds. SetUp calls it on the finished object, so an override in a derived fixture takes
    // effect; a call from a constructor would not reach it.
    virtual int tokenLifetime() const { return 3600; }
    // Built from the last part of the data root's path, so it stays the same within a test and a
    // later sign-in finds the user made in SetUp.
    QString email() const { return QStringLiteral("ann-%1@example.com").arg(QFileInfo(root()).fileName()); }

    // The least a test row needs here. It reads userId and walletId when called, so it is of use
    // only after SetUp has filled them.
    QJsonObject inputValues(const QString& item) const {
        return {{"item", item}, {"amount", 12.5}, {"user_id", userId}, {"wallet_id", walletId}};
    }

    BackendProcess backend;
    std::unique_ptr<BackendClient> client;
    QString userId;
    qint64 walletId = 0;
};

}  // namespace

TEST_F(BackendClientTest, InsertReturnsTheStoredRowAndQueriesReadIt) {
    const InputRow stored = runTask(InputTable().insert(inputValues("Coffee")));
    EXPECT_GT(stored.id(), 0);
    EXPECT_TRUE(stored.createdAt().isValid()) << "defaults come back";
    EXPECT_FALSE(stored.data().value("client_uuid").toString().isEmpty());

    runTask(InputTable().insert(inputValues("Tea")));
    const QList<InputRow> rows = runTask(InputTable().queryRows(
        [&](PostgrestQuery q) { return q.eq("wallet_id", walletId).order("item", true); }));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].item(), "Coffee");
    EXPECT_EQ(rows[1].item(), "Tea");
    // Two rows match the open query, so a result of one shows that the second argument caps the
    // count.
    EXPECT_EQ(runTask(InputTable().queryRows([](PostgrestQuery q) { return q; }, 1)).size(), 1);
}

// The typed read of a query's rows: typed, read straight from the reply, and equal to
// the JSON reading of the same answer, texts of every kind and nulls included.
TEST_F(BackendClientTest, TypedRowsEqualTheJsonReading) {
    runTask(InputTable().insert(inputValues("Caf\u00e9 \"au\" lait \u2615")));
    QJsonObject whole = inputValues("Rent");
    // A whole number beside the 12.5 of the first row, so the comparison covers both kinds of
    // amount.
    whole.insert("amount", 800);
    whole.insert("note", "line one\nline two");
    runTask(InputTable().insert(whole));
    // Both readings use this one function, so they ask the same question. The order by id matters
    // because rows are compared by position.
    auto query = [&](PostgrestQuery q) { return q.eq("wallet_id", walletId).order("id", true); };
    const QList<InputRow> rows = runTask(queryTypedRows(InputTable(), query));
    const QJsonArray json = runTask(client->execute(query(InputTable().select()))).toArray();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(json.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Equal data alone would not prove the typed path was taken, since a row read through JSON
        // would compare equal too.
        EXPECT_FALSE(rows[i].typedRow().isNull()) << "row " << i << " was read through JSON objects";
        EXPECT_EQ(rows[i].data(), json[i].toObject()) << "row " << i;
    }
    EXPECT_EQ(rows[0].item(), QString::fromUtf8("Caf\u00e9 \"au\" lait \u2615"));
    EXPECT_EQ(rows[1].amount(), 800);
}

TEST_F(BackendClientTest, UpdatesAndDeletes) {
    const qint64 id = runTask(InputTable().insert(inputValues("Coffee"))).id();
    auto byId = [id](PostgrestQuery q) { return q.eq("id", id); };
    EXPECT_TRUE(runTask(InputTable().update({{"item", "Latte"}}, byId)).isEmpty()) << "no rows without returnRows";
    const QList<InputRow> changed = runTask(InputTable().update({{"amount", 3}}, byId, true));
    ASSERT_EQ(changed.size(), 1);
    // The first update returned no rows, so this is where its effect shows. It also shows that
    // changing the amount left the item alone.
    EXPECT_EQ(changed[0].item(), "Latte");

    // A filter that drops out for a missing value must not turn into a write on every row.
    runTask(InputTable().insert(inputValues("Tea")));
    // With no value, eqOrNull adds no condition, so both writes below go out with a query that
    // names no row at all.
    auto noId = [](PostgrestQuery q) { return NullSafePostgrestFilters::eqOrNull<qint64>(q, "id", std::nullopt); };
    runTask(InputTable().update({{"item", "Overwritten"}}, noId));
    runTask(InputTable().delete_(noId));
    const QList<InputRow> all = runTask(InputTable().queryRows([](PostgrestQuery q) { return q.order("id", true); }));
    // Both rows survive the delete, and since ids order them, the Tea row added last sits at index
    // 1 with its text unchanged.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].item(), "Tea");

    EXPECT_TRUE(runTask(InputTable().delete_(byId)).isEmpty());
    // The delete by id returned nothing, so the count is the proof: two rows before, one after.
    EXPECT_EQ(runTask(InputTable().queryRows([](PostgrestQuery q) { return q; })).size(), 1);
}

TEST_F(BackendClientTest, SingleRowReadsAndFailures) {
    runTask(InputTable().insert(inputValues("Coffee")));
    // The result is a list even for a single row: one element when found, and an empty list rather
    // than an error when nothing matches.
    EXPECT_EQ(runTask(InputTable().querySingleRow([](PostgrestQuery q) { return q.eq("item", "Coffee"); })).size(), 1);
    EXPECT_TRUE(runTask(InputTable().querySingleRow([](PostgrestQuery q) { return q.eq("item", "None"); })).isEmpty());

    // Borrows InputRow but names a relation the backend does not have, so every query through it
    // fails on the backend's side.
    struct UnknownTable : SupabaseTable<InputRow> {
        QString tableName() const override { return "no_such_relation"; }
        InputRow createRow(const QJsonObject& d) const override { return InputRow(d); }
    };
    // querySingleRow swallows the failure and prints it, so the capture has to be open before the
    // call and is read right after it.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(runTask(UnknownTable().querySingleRow([](PostgrestQuery q) { return q; })).isEmpty());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error querying row: "), std::string::npos);
    EXPECT_THROW(runTask(UnknownTable().queryRows([](PostgrestQuery q) { return q; })), BackendError);
    // Callers that must tell a failure from "no row" get the error.
    EXPECT_THROW(runTask(UnknownTable().queryMaybeRow([](PostgrestQuery q) { return q; })), BackendError);
    EXPECT_FALSE(runTask(InputTable().queryMaybeRow([](PostgrestQuery q) { return q.eq("item", "None"); })));
}

TEST_F(BackendClientTest, BackendErrorsCarryTheirCode) {
    const InputRow first = runTask(InputTable().insert(inputValues("Coffee")));
    QJsonObject again = inputValues("Coffee again");
    // Reusing the stored client_uuid is what makes the second insert collide; the other values
    // alone would be accepted.
    again.insert("client_uuid", first.data().value("client_uuid"));
    try {
        runTask(InputTable().insert(again));
        FAIL() << "a duplicate key was accepted";
    } catch (const BackendError& e) {
        // 23505 is the PostgreSQL code for a unique violation, and 409 is the HTTP status for a
        // conflict. The client must hand on both, not just a text.
        EXPECT_EQ(e.code(), "23505");
        EXPECT_EQ(e.status(), 409);
        EXPECT_FALSE(e.message().isEmpty());
    }
}

TEST_F(BackendClientTest, SessionIsKeptOwnerOnlyAndSignOutClearsIt) {
    const QString path = QDir(root()).filePath("session.json");
    ASSERT_TRUE(QFile::exists(path));
    // The mask picks out group read, other read and other write; a result of 0 means none of these
    // bits is set.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);

    // A new client on the same file starts signed in.
    BackendClient restarted({backend.baseUrl(), client->anonKey(), "dovra-tests", path});
    // No sign-in is made on this client, so a session here can only have come from the file.
    ASSERT_TRUE(restarted.currentSession());
    EXPECT_EQ(restarted.currentSession()->userId(), userId);

    std::vector<AuthChangeEvent> events;
    auto sub = client->onAuthStateChange().listen([&](const AuthState& s) { events.push_back(s.event); });
    runTask(client->signOut());
    EXPECT_FALSE(client->currentSession());
    EXPECT_FALSE(QFile::exists(path));
    // Only the latest event is looked at, so events that came before the sign-out do not disturb
    // the check.
    EXPECT_EQ(events.back(), AuthChangeEvent::SignedOut);
    // A failed sign-in sits between the two events, and the right password must still work after
    // it.
    EXPECT_THROW(runTask(client->signInWithPassword(email(), "wrong-password")), BackendError);
    runTask(client->signInWithPassword(email(), "a-long-password-1"));
    EXPECT_EQ(events.back(), AuthChangeEvent::SignedIn);
}

TEST_F(BackendClientTest, StorageUploadsWithoutOverwriting) {
    SelectedFile file{userId + "/1700000000000000.jpg", "jpeg bytes", std::nullopt, "r.jpg"};
    const QString url = runTask(uploadSupabaseStorageFile(file));
    EXPECT_EQ(url, backend.baseUrl() + "/storage/v1/object/public/input-image/" + userId + "/1700000000000000.jpg");
    // The same path is sent again, so the refusal comes from the object stored by the first
    // upload.
    EXPECT_THROW(runTask(uploadSupabaseStorageFile(file)), BackendError) << "an existing object is not replaced";
    // In turn: a space in the name, parent steps after a valid-looking name, no extension, and a
    // question mark in the extension.
    for (const QString& bad : QStringList{"a/b.j pg", "a/b.jpg/../../x.jpg", "a/b", "a/b.php?x"}) {
        EXPECT_FALSE(isSafeStoragePath(bad)) << bad.toStdString();
    }
    // A malformed path ends in invalid_argument, which lets callers tell it from the BackendError
    // of a refused upload.
    EXPECT_THROW(runTask(uploadSupabaseStorageFile({"../x.png", "x", std::nullopt, {}})), std::invalid_argument);
}


namespace {

// A second device of the same user, reaching the backend through a relay the test
// watches; its session is kept in memory only.
class SecondDeviceTest : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the code below would go on with a backend or client that may not exist.
        if (HasFatalFailure()) return;
        relay = std::make_unique<TcpRelay>(quint16(backend.port()));
        ASSERT_TRUE(relay->listen());
        device = std::make_unique<BackendClient>(BackendClient::Options{relay->baseUrl(), client->anonKey(), "dovra-tests", {}});
        // Signs in with the same account as the first client, which gives the user two separate
        // sessions.
        runTask(device->signInWithPassword(email(), "a-long-password-1"));
    }
    // The device goes before the relay it talks through, and both go before the base class stops
    // the backend.
    void TearDown() override {
        device.reset();
        relay.reset();
        BackendClientTest::TearDown();
    }

    // Matches by prefix, so a request counts whatever query follows the path.
    QList<TcpRelay::Request> logoutRequests() const {
        QList<TcpRelay::Request> found;
        for (const TcpRelay::Request& r : relay->requests())
            if (r.path.startsWith("/auth/v1/logout")) found.append(r);
        return found;
    }

    std::unique_ptr<TcpRelay> relay;
    std::unique_ptr<BackendClient> device;
};

// Access tokens that run out within seconds.
class ShortTokenTest : public BackendClientTest {
protected:
    int tokenLifetime() const override { return 3; }
};

}  // namespace

TEST_F(ShortTokenTest, AnExpiredAccessTokenIsRefreshedBeforeTheCall) {
    const QString path = QDir(root()).filePath("session.json");
    // A copy, because the client that holds this session is destroyed a few lines below.
    const AuthSession before = *client->currentSession();
    // The app was away while the token ran out; it starts again from the kept session.
    SupaFlow::install(nullptr);
    client.reset();
    // Four seconds outlast the three-second token. No client of the test exists meanwhile, so
    // nothing can renew the session early.
    QThread::sleep(4);
    const QString key = backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"});
    client = std::make_unique<BackendClient>(BackendClient::Options{backend.baseUrl(), key, "dovra-tests", path});
    SupaFlow::install(client.get());
    // Proves the starting point: a token issued at second 100 expires at 103, and the clock now
    // reads 104 or later. Without this the query could pass on a token that was still good.
    ASSERT_LT(client->currentSession()->expiresAt, QDateTime::currentSecsSinceEpoch());

    const QList<ProfileRow> rows = runTask(ProfileTable().queryRows([&](PostgrestQuery q) { return q.eq("id", userId); }));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name(), "Ann");
    // The query succeeded and the token differs from the old one, so a refresh took place on the
    // way, for the same user.
    EXPECT_NE(client->currentSession()->accessToken, before.accessToken);
    EXPECT_EQ(client->currentSession()->userId(), userId);
}

TEST_F(BackendClientTest, AssistantAnswerStreamsAsEvents) {
    BuildSettings settings;
    // The assistant call receives no address in its arguments, so it is pointed at the test
    // backend through the build settings, which are put back to their defaults at the end.
    settings.backendUrl = backend.baseUrl();
    BuildSettings::install(settings);
    const QDate today = QDate::currentDate();
    const qint64 food = runTask(CategoryTable().insert(
        {{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", walletId}})).id();
    QJsonObject lunch = inputValues("Lunch");
    lunch.insert("category_id", food);
    // Dated today, so the row falls into "this month" whatever day the test runs. Its amount of
    // 12.5 from inputValues is the 12.50 in the expected answer.
    lunch.insert("date", QDateTime(today, QTime(10, 0)).toString(Qt::ISODate));
    runTask(InputTable().insert(lunch));

    DovraAgentStreamCall::Args args;
    args.bearerToken = client->currentSession()->accessToken;
    args.message = QStringLiteral("How much did I spend on food this month?");
    args.walletId = walletId;
    args.walletIds = QList<qint64>{walletId};
    args.currency = QStringLiteral("USD");
    args.date = today.toString(Qt::ISODate);
    const ApiCallResponse response = runTask(DovraAgentStreamCall::call(args));
    ASSERT_TRUE(response.succeeded()) << response.statusCode;
    ASSERT_TRUE(response.streamedResponse);

    QStringList names;
    QString answer;
    bool done = false;
    auto sub = response.streamedResponse->messages().listen(
        [&](const ResponseStreamMessage& m) {
            const ServerSentEvent& e = m.serverSentEvent();
            // Runs of the same event are kept as one name: start, tool_start, tool, delta, delta,
            // done is listed with a single delta. The test therefore does not depend on how many
            // pieces the answer comes in.
            if (names.isEmpty() || names.last() != e.event) names.append(e.event);
            // Each delta carries a piece of the text, so the pieces are joined in the order they
            // arrive.
            if (e.event == "delta") answer += e.jsonData().toObject().value("text").toString();
        },
        [&](std::exception_ptr) { done = true; }, [&] { done = true; });
    // An error and a normal end both set done, so a broken stream ends the wait too; the event
    // names below then show what was missing.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(names, (QStringList{"start", "tool_start", "tool", "delta", "done"}));
    EXPECT_EQ(answer.trimmed(), "You spent 12.50 USD on food this month.");

    // Without a signed-in user's token the assistant does not answer.
    args.bearerToken = client->anonKey();
    EXPECT_EQ(runTask(DovraAgentStreamCall::call(args)).statusCode, 401);
    BuildSettings::install(BuildSettings{});
}

TEST_F(SecondDeviceTest, SignOutEndsThisDeviceOnlyAndIsAnnouncedFirst) {
    // Copied before the sign-out, since its tokens are needed afterwards to check what was sent
    // and what still works.
    const AuthSession leaving = *device->currentSession();
    // Both starting values are ones the checks reject, so a sign-out that is never announced fails
    // the test instead of passing unnoticed.
    qsizetype toldWhenAnnounced = -1;
    bool keptWhenAnnounced = true;
    auto sub = device->onAuthStateChange().listen([&](const AuthState& state) {
        if (state.event != AuthChangeEvent::SignedOut) return;
        toldWhenAnnounced = logoutRequests().size();
        keptWhenAnnounced = device->currentSession().has_value();
    });
    runTask(device->signOut());
    EXPECT_EQ(toldWhenAnnounced, 0) << "the sign-out is announced before the backend is told";
    EXPECT_FALSE(keptWhenAnnounced);
    const QList<TcpRelay::Request> told = logoutRequests();
    ASSERT_EQ(told.size(), 1);
    // The local scope limits the sign-out to one session, which is why the other client can still
    // refresh at the end.
    EXPECT_EQ(told[0].path, "/auth/v1/logout?scope=local");
    EXPECT_EQ(told[0].bearer, leaving.accessToken.toUtf8()) << "with the token of the session it ends";

    // Talks to the backend directly with the old refresh token, so the answer shows the backend's
    // own view and not just what the client has forgotten.
    BackendHttp http(backend);
    EXPECT_EQ(http.post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", leaving.refreshToken}}).status, 400)
        << "this device's session is over";
    // The other device stays signed in.
    EXPECT_NO_THROW(runTask(client->getUser()));
    EXPECT_NO_THROW(runTask(client->refreshSession()));
    EXPECT_TRUE(client->currentSession());
}

// The answer to a refresh is lost after the backend rotated the token: the request is
// sent again (by the network layer on a fresh connection, or by the next refresh) with
// the rotated token, and the user stays signed in.
TEST_F(SecondDeviceTest, ARefreshRetriedAfterALostAnswerKeepsTheSession) {
    // Only the first matching reply is lost. The request itself gets through, so the backend has
    // already rotated the token when the client hears nothing.
    relay->dropRepliesToRequestsContaining("grant_type=refresh_token", 1);
    // Two courses are accepted. If the network layer resends by itself, the first call returns
    // normally; otherwise it throws with status 0, and the second call sends the request again.
    try {
        runTask(device->refreshSession());
    } catch (const BackendError& e) {
        ASSERT_EQ(e.status(), 0) << "only a lost answer, never a refusal: " << e.message().toStdString();
        ASSERT_TRUE(device->currentSession()) << "kept for a retry";
        runTask(device->refreshSession());
    }
    ASSERT_EQ(relay->droppedReplies(), 1);
    int refreshes = 0;
    // The test on the path yields true or false, which adds 1 or 0 to the count. The password
    // sign-in uses another grant type and is not counted.
    for (const TcpRelay::Request& r : relay->requests()) refreshes += r.path.contains("grant_type=refresh_token");
    ASSERT_EQ(refreshes, 2) << "the rotated token was sent again";
    ASSERT_TRUE(device->currentSession());
    EXPECT_EQ(device->currentSession()->userId(), userId);
    EXPECT_NO_THROW(runTask(device->getUser()));
    // Comes after the count of two was taken, since it sends one more refresh through the relay.
    EXPECT_NO_THROW(runTask(device->refreshSession())) << "the token it was given is the session's current one";
}
