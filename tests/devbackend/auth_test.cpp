/*
 * Runs a backend process for each test and talks to its auth endpoints over HTTP as a client
 * would. Most tests make a user, obtain an access token and a refresh token, and then check which
 * of the two still works after a refresh, a sign-out, a password change or a wait. Tests that need
 * other server options stop the backend, start it with them and build a new client before signing
 * anyone up. Mails are read from the outbox folder in the backend's data directory.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "backend_http.h"

// Sign-up, sign-in, refresh, recovery by mail link, password change, sign-out and
// id-token sign-in, over HTTP against a real backend.
class AuthTest : public ::testing::Test {
protected:
    // Decodes the middle of the token's three dot-separated parts, which is base64url-encoded
    // JSON. The signature is not checked, and a token that can't be parsed gives an empty object.
    static QJsonObject tokenClaims(const QString& token) {
        return QJsonDocument::fromJson(QByteArray::fromBase64(token.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding))
            .object();
    }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // backend or with a null client.
        ASSERT_TRUE(backend.start());
        http = std::make_unique<BackendHttp>(backend);
    }

    HttpResult signIn(const QString& email, const QString& password) {
        return http->post("/auth/v1/token?grant_type=password", {{"email", email}, {"password", password}});
    }

    // Takes the last file by name, so it relies on the outbox names sorting in the order the mails
    // were sent. An empty outbox gives an empty object.
    QJsonObject lastMail() {
        QDir outbox(backend.dataDir() + "/outbox");
        const QStringList mails = outbox.entryList({"*.json"}, QDir::Files, QDir::Name);
        if (mails.isEmpty()) return {};
        QFile f(outbox.filePath(mails.last()));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Declared before the client, so it is destroyed after it.
    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
};

TEST_F(AuthTest, SignUpSignInAndDuplicates) {
    const HttpResult signUp = http->post("/auth/v1/signup", {{"email", "ann@example.com"},
                                                             {"password", "correct horse"},
                                                             {"data", QJsonObject{{"name", "Ann"}}}});
    ASSERT_EQ(signUp.status, 200) << signUp.body.constData();
    const QJsonObject session = signUp.object();
    EXPECT_FALSE(session.value("access_token").toString().isEmpty());
    EXPECT_FALSE(session.value("refresh_token").toString().isEmpty());
    EXPECT_EQ(session.value("user").toObject().value("user_metadata").toObject().value("name").toString(), "Ann");

    // The second sign-up uses another password, so it is the address alone that makes it a
    // duplicate. The short password below is refused with the same status although its address is
    // new.
    const HttpResult again = http->post("/auth/v1/signup", {{"email", "ann@example.com"}, {"password", "another one"}});
    EXPECT_EQ(again.status, 422);
    EXPECT_TRUE(again.object().value("msg").toString().contains("User already registered"));
    EXPECT_EQ(http->post("/auth/v1/signup", {{"email", "bo@example.com"}, {"password", "123"}}).status, 422);

    EXPECT_EQ(signIn("ann@example.com", "correct horse").status, 200);
    const HttpResult wrong = signIn("ann@example.com", "wrong horse");
    EXPECT_EQ(wrong.status, 400);
    EXPECT_EQ(wrong.object().value("msg").toString(), "Invalid login credentials");
    // An unknown address gets the same message as a wrong password, so the answer doesn't tell
    // whether an account exists.
    EXPECT_EQ(signIn("nobody@example.com", "correct horse").object().value("msg").toString(), "Invalid login credentials");

    const HttpResult me = http->get("/auth/v1/user", session.value("access_token").toString());
    EXPECT_EQ(me.object().value("email").toString(), "ann@example.com");
}

TEST_F(AuthTest, SecretsAreNotKeptInTheClear) {
    http->signUp("cleartext@example.com", "very-secret-password");
    // The database is read as a plain file, so the backend is stopped first. Recent writes may
    // still be in the write-ahead log beside it, which is searched too when it exists.
    backend.stop();
    QFile db(backend.databasePath());
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    QByteArray everything = db.readAll();
    QFile wal(backend.databasePath() + "-wal");
    if (wal.open(QIODevice::ReadOnly)) everything += wal.readAll();
    EXPECT_FALSE(everything.contains("very-secret-password"));
    // Finding the name of the hash scheme shows that the bytes read do contain stored password
    // data. Without this, the check above would also pass on an empty read.
    EXPECT_TRUE(everything.contains("pbkdf2-sha256"));
    const QFile::Permissions secret = QFile::permissions(backend.databasePath() + ".jwt-secret");
    // The mask picks out the group and other bits, and none of them may be set. The owner's
    // permissions are not compared.
    EXPECT_EQ(secret & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions{});
}

TEST_F(AuthTest, RefreshTokensRotateAndSignOutEndsTheSession) {
    const TestUser user = http->signUp("rot@example.com");
    const HttpResult refreshed = http->post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", user.refreshToken}});
    ASSERT_EQ(refreshed.status, 200) << refreshed.body.constData();
    const TestUser next = BackendHttp::userFrom(refreshed.object());
    EXPECT_NE(next.refreshToken, user.refreshToken);
    EXPECT_EQ(http->get("/auth/v1/user", next.token).status, 200);

    EXPECT_EQ(http->request("POST", "/auth/v1/logout", {}, next.token).status, 204);
    // Sign-out ends the access token at once, without waiting for its lifetime to run out, and the
    // refresh token with it.
    EXPECT_EQ(http->get("/auth/v1/user", next.token).status, 401);
    EXPECT_EQ(http->post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", next.refreshToken}}).status, 400);
}

// Two sessions of one user (two devices); the first signs out with each scope.
TEST_F(AuthTest, SignOutScopesEndTheirSessions) {
    // The two flags say whether the session that signs out and the other one can still refresh
    // afterwards. "others" is the one scope that keeps the caller's session and ends the rest.
    struct Case {
        const char* scope;  // nullptr: no scope at all
        bool thisOneWorks;
        bool otherWorks;
    };
    const Case cases[] = {{nullptr, false, false}, {"global", false, false}, {"local", false, true}, {"others", true, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope ? c.scope : "no scope");
        // Each case gets its own account, scope-1 to scope-4, so sessions left over from one case
        // can't affect the next.
        const QString email = QStringLiteral("scope-%1@example.com").arg(++n);
        http->signUp(email, "scope-password");
        const TestUser here = BackendHttp::userFrom(signIn(email, "scope-password").object());
        const TestUser other = BackendHttp::userFrom(signIn(email, "scope-password").object());
        const QString path = c.scope ? QStringLiteral("/auth/v1/logout?scope=%1").arg(c.scope) : QStringLiteral("/auth/v1/logout");
        ASSERT_EQ(http->request("POST", path, {}, here.token).status, 204);
        // A successful call uses up the refresh token by rotating it, so each session is tried
        // once. The access token checked below is the one from sign-in.
        const auto works = [&](const TestUser& u) {
            return http->post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", u.refreshToken}}).status == 200;
        };
        EXPECT_EQ(works(here), c.thisOneWorks);
        EXPECT_EQ(works(other), c.otherWorks);
        EXPECT_EQ(http->get("/auth/v1/user", other.token).status == 200, c.otherWorks);
    }

    const TestUser user = http->signUp("odd-scope@example.com");
    EXPECT_EQ(http->request("POST", "/auth/v1/logout?scope=everywhere", {}, user.token).status, 400);
    EXPECT_EQ(http->get("/auth/v1/user", user.token).status, 200) << "an unknown scope ends nothing";
}

// A refresh sent again because its answer was lost: the session as it stands now.
TEST_F(AuthTest, ARotatedRefreshTokenGivesTheCurrentSessionWithinTheWindow) {
    const TestUser user = http->signUp("retry@example.com");
    const auto refresh = [&](const QString& token) {
        return http->post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", token}});
    };
    const TestUser rotated = BackendHttp::userFrom(refresh(user.refreshToken).object());
    // The first token is sent a second time, after it was already exchanged for `rotated`.
    const HttpResult again = refresh(user.refreshToken);
    ASSERT_EQ(again.status, 200) << again.body.constData();
    const TestUser retried = BackendHttp::userFrom(again.object());
    EXPECT_EQ(retried.refreshToken, rotated.refreshToken) << "the current refresh token, not a new one";
    EXPECT_EQ(tokenClaims(retried.token).value("session_id"), tokenClaims(rotated.token).value("session_id"));
    EXPECT_EQ(http->get("/auth/v1/user", retried.token).status, 200);

    // The current token still rotates, and the first one follows it to the newest.
    const TestUser newest = BackendHttp::userFrom(refresh(rotated.refreshToken).object());
    // By now the first token is two rotations old: it was replaced by `rotated`, and that one by
    // `newest`. It still leads to the newest token, because the answer comes from the session's
    // present state.
    EXPECT_EQ(BackendHttp::userFrom(refresh(user.refreshToken).object()).refreshToken, newest.refreshToken);

    // A session that was signed out stays out.
    ASSERT_EQ(http->request("POST", "/auth/v1/logout?scope=local", {}, newest.token).status, 204);
    // The window doesn't bring back an ended session: the old token and the current one are both
    // refused, although the old one was accepted just before the sign-out.
    EXPECT_EQ(refresh(user.refreshToken).status, 400);
    EXPECT_EQ(refresh(newest.refreshToken).status, 400);
}

TEST_F(AuthTest, ARotatedRefreshTokenIsRefusedAfterTheWindow) {
    backend.stop();
    // The window is cut to 200 ms so that the test can outlast it. The user must be signed up
    // after this restart, through the new client.
    ASSERT_TRUE(backend.start({"--refresh-reuse-window-ms", "200"}));
    http = std::make_unique<BackendHttp>(backend);
    const TestUser user = http->signUp("late-retry@example.com");
    const auto refresh = [&](const QString& token) {
        return http->post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", token}});
    };
    const TestUser rotated = BackendHttp::userFrom(refresh(user.refreshToken).object());
    // The wait is twice the window and starts after the first refresh has been answered, so the
    // retry is clearly late.
    QThread::msleep(400);
    const HttpResult late = refresh(user.refreshToken);
    EXPECT_EQ(late.status, 400);
    EXPECT_EQ(late.object().value("error_code").toString(), "refresh_token_already_used") << late.body.constData();
    EXPECT_EQ(refresh(rotated.refreshToken).status, 200) << "the late retry leaves the session alone";
}

TEST_F(AuthTest, RecoveryLinkSignsInForAPasswordChange) {
    http->signUp("lost@example.com", "old-password");
    const QString redirect = "http://127.0.0.1:9/updatePassword";
    // The address is percent-encoded so that its colons and slashes stay inside the one query
    // value.
    const HttpResult sent = http->post("/auth/v1/recover?redirect_to=" + QUrl::toPercentEncoding(redirect),
                                       {{"email", "lost@example.com"}});
    ASSERT_EQ(sent.status, 200);
    // Unknown addresses get the same answer and no mail.
    EXPECT_EQ(http->post("/auth/v1/recover", {{"email", "stranger@example.com"}}).status, 200);
    // Read after the request for the unknown address, so finding the first user's mail as the
    // newest shows that the stranger got none.
    const QJsonObject mail = lastMail();
    ASSERT_EQ(mail.value("to").toString(), "lost@example.com");
    const QUrl link(mail.value("link").toString());
    ASSERT_TRUE(mail.value("body").toString().contains(link.toString(QUrl::FullyEncoded)));

    // The path and query are sent through the test client. The redirect is not followed, so
    // nothing has to listen at the target address.
    const HttpResult verified = http->request("GET", link.path() + '?' + link.query(QUrl::FullyEncoded));
    ASSERT_EQ(verified.status, 303);
    const QUrl target(QString::fromUtf8(verified.header("Location")));
    EXPECT_EQ(target.toString(QUrl::RemoveFragment), redirect);
    // The tokens come in the fragment, after the '#', as key=value pairs, so the query parser can
    // read it. Browsers don't send that part to the server.
    const QUrlQuery fragment(target.fragment());
    EXPECT_EQ(fragment.queryItemValue("type"), "recovery");
    const QString recoveryToken = fragment.queryItemValue("access_token");
    ASSERT_FALSE(recoveryToken.isEmpty());
    EXPECT_FALSE(fragment.queryItemValue("refresh_token").isEmpty());

    // The link works once.
    const HttpResult reused = http->request("GET", link.path() + '?' + link.query(QUrl::FullyEncoded));
    EXPECT_TRUE(QString::fromUtf8(reused.header("Location")).contains("error_code=otp_expired"));

    // The token from the link is used like any access token here: it sets the new password without
    // asking for the old one.
    const HttpResult changed = http->request("PUT", "/auth/v1/user", R"({"password":"new-password"})", recoveryToken);
    EXPECT_EQ(changed.status, 200) << changed.body.constData();
    EXPECT_EQ(signIn("lost@example.com", "old-password").status, 400);
    EXPECT_EQ(signIn("lost@example.com", "new-password").status, 200);
}

TEST_F(AuthTest, RecoveryLinksOnlyRedirectToAllowedPlaces) {
    http->signUp("phish@example.com");
    http->post("/auth/v1/recover?redirect_to=" + QUrl::toPercentEncoding("http://127.0.0.1.evil.example/steal"),
               {{"email", "phish@example.com"}});
    const QUrl link(lastMail().value("link").toString());
    const HttpResult verified = http->request("GET", link.path() + '?' + link.query(QUrl::FullyEncoded));
    const QUrl target(QString::fromUtf8(verified.header("Location")));
    EXPECT_EQ(target.host(), "127.0.0.1");
    EXPECT_EQ(target.port(), backend.port());
}

TEST_F(AuthTest, ShortTokenLifetimeExpiresSessions) {
    backend.stop();
    ASSERT_TRUE(backend.start({"--token-lifetime", "1"}));
    http = std::make_unique<BackendHttp>(backend);
    const TestUser user = http->signUp("short@example.com");
    // The access token lives for 1 second and the wait is a little over 2, so it has expired. The
    // refresh token is not bound to that lifetime and still gets a new session.
    QThread::msleep(2100);
    EXPECT_EQ(http->get("/auth/v1/user", user.token).status, 401);
    EXPECT_EQ(http->post("/auth/v1/token?grant_type=refresh_token", {{"refresh_token", user.refreshToken}}).status, 200);
}

TEST_F(AuthTest, IdTokenSignInChecksTheAppleNonce) {
    const QString rawNonce = "abcdefghijklmnopqrstuv==";
    // The id token carries the hex SHA-256 of the nonce, while the sign-in request sends the raw
    // value. The server has to hash what it gets and compare, which is why sending the hash itself
    // fails below.
    const QString hashed = QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString idToken = http->post("/test-idp/token", {{"sub", "apple-user-1"}, {"email", "a@icloud.example"}, {"nonce", hashed}})
                                .object().value("id_token").toString();
    ASSERT_FALSE(idToken.isEmpty());

    const auto grant = [&](const QString& nonce) {
        return http->post("/auth/v1/token?grant_type=id_token", {{"provider", "apple"}, {"id_token", idToken}, {"nonce", nonce}});
    };
    EXPECT_EQ(grant("another-raw-nonce=").status, 400);
    EXPECT_EQ(grant(hashed).status, 400) << "the hash itself is not the raw nonce";
    const HttpResult first = grant(rawNonce);
    ASSERT_EQ(first.status, 200) << first.body.constData();
    const HttpResult second = grant(rawNonce);
    EXPECT_EQ(second.object().value("user").toObject().value("id"), first.object().value("user").toObject().value("id"))
        << "the same identity signs in to the same user";

    // A token the provider did not sign is refused.
    QString forged = idToken;
    // The character is swapped for one that is sure to differ, and it is the second to last
    // because the last base64url character can hold unused bits, where a change might decode to
    // the same signature.
    forged[forged.size() - 2] = forged[forged.size() - 2] == 'x' ? 'y' : 'x';
    EXPECT_EQ(http->post("/auth/v1/token?grant_type=id_token", {{"provider", "apple"}, {"id_token", forged}, {"nonce", rawNonce}}).status, 400);
}

TEST_F(AuthTest, AnonKeyIsStableAndDeleteAccountRemovesTheUser) {
    const QString key = http->anonKey();
    const QJsonObject claims = tokenClaims(key);
    EXPECT_EQ(claims.value("role").toString(), "anon");
    // A second client asks for the key independently and must get the same one.
    EXPECT_EQ(BackendHttp(backend).anonKey(), key);

    // The checks above need no tables and have already run. The rest inserts rows, so it is
    // skipped without the schema.
    if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
    const TestUser user = http->signUp("leaving@example.com", "leaving-pass");
    const QJsonValue wallet = http->insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id");
    http->insert("input", {{"item", "x"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    EXPECT_EQ(http->request("POST", "/functions/v1/delete-account", "{}").status, 401) << "not with the anonymous key";
    const HttpResult deleted = http->request("POST", "/functions/v1/delete-account", "{}", user.token);
    EXPECT_EQ(deleted.status, 200) << deleted.body.constData();
    // After the deletion the password no longer signs in, and the access token issued before it is
    // refused as well.
    EXPECT_EQ(signIn("leaving@example.com", "leaving-pass").status, 400);
    EXPECT_EQ(http->get("/rest/v1/input", user.token).status, 401);
    // The address is free again, and the new account must not see the row that the deleted one
    // wrote.
    const TestUser again = http->signUp("leaving@example.com", "leaving-pass");
    EXPECT_TRUE(http->get("/rest/v1/input", again.token).array().isEmpty());
}
