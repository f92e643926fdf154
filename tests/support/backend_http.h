#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "backend_process.h"
#include "event_loop.h"

// Plain HTTP against a running dovra-backend, the way any client would talk to it.
struct HttpResult {
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
    QJsonArray array() const { return QJsonDocument::fromJson(body).array(); }
    QByteArray header(const QByteArray& name) const {
        for (const auto& [k, v] : headers) {
            if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
        }
        return {};
    }
};

struct TestUser {
    QString id;
    QString token;
    QString refreshToken;
};

// Whether the checkout has the schema description the backend builds its relations from.
inline bool schemaDescribed() { return QFile::exists(QStringLiteral(DOVRA_SOURCE_DIR "/schema/relations.json")); }

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

class BackendHttp {
public:
    explicit BackendHttp(const BackendProcess& backend)
        : base_(backend.baseUrl()),
          anonKey_(backend.runOnce({QStringLiteral("--db"), backend.databasePath(), QStringLiteral("--print-anon-key")})) {}

    const QString& anonKey() const { return anonKey_; }

    // token: the bearer token; empty sends the anonymous key.
    HttpResult request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                       const QString& token = {}, const Headers& headers = {}) {
        QNetworkRequest req(QUrl(base_ + path));
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        req.setRawHeader("apikey", anonKey_.toLatin1());
        req.setRawHeader("Authorization", "Bearer " + (token.isEmpty() ? anonKey_ : token).toLatin1());
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        for (const auto& [k, v] : headers) req.setRawHeader(k, v);
        std::unique_ptr<QNetworkReply> reply(nam_.sendCustomRequest(req, method, body));
        waitUntil([&] { return reply->isFinished(); }, 20000);
        HttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        return result;
    }

    HttpResult get(const QString& path, const QString& token = {}) { return request("GET", path, {}, token); }
    HttpResult post(const QString& path, const QJsonObject& body, const QString& token = {},
                    const Headers& headers = {{"Prefer", "return=representation"}}) {
        return request("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), token, headers);
    }
    HttpResult patch(const QString& path, const QJsonObject& body, const QString& token = {}) {
        return request("PATCH", path, QJsonDocument(body).toJson(QJsonDocument::Compact), token,
                       {{"Prefer", "return=representation"}});
    }
    HttpResult remove(const QString& path, const QString& token = {}) {
        return request("DELETE", path, {}, token, {{"Prefer", "return=representation"}});
    }

    TestUser signUp(const QString& email, const QString& password = QStringLiteral("secret-pass-1")) {
        const HttpResult r = post(QStringLiteral("/auth/v1/signup"), {{"email", email}, {"password", password}});
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return userFrom(r.object());
    }

    // The demo user of a backend started with --seed demo, signed in; fails the test otherwise.
    TestUser signInDemo() {
        const HttpResult r = post(QStringLiteral("/auth/v1/token?grant_type=password"),
                                  {{"email", "demo@dovra.local"}, {"password", "demo-password"}});
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return userFrom(r.object());
    }

    static TestUser userFrom(const QJsonObject& session) {
        return {session.value("user").toObject().value("id").toString(), session.value("access_token").toString(),
                session.value("refresh_token").toString()};
    }

    // Inserts one row and gives it back as stored; fails the test otherwise.
    QJsonObject insert(const QString& relation, const QJsonObject& row, const TestUser& user) {
        const HttpResult r = post("/rest/v1/" + relation, row, user.token);
        EXPECT_EQ(r.status, 201) << relation.toStdString() << ": " << r.body.constData();
        return r.array().first().toObject();
    }

    // Starts a streamed POST; the reply's bytes gather in `received` as they arrive.
    struct Stream {
        std::unique_ptr<QNetworkReply> reply;
        QByteArray received;
        QList<QByteArray> lines() const { return received.split('\n'); }
    };
    std::unique_ptr<Stream> openStream(const QString& path, const QByteArray& body, const QString& token) {
        QNetworkRequest req(QUrl(base_ + path));
        req.setRawHeader("apikey", anonKey_.toLatin1());
        req.setRawHeader("Authorization", "Bearer " + (token.isEmpty() ? anonKey_ : token).toLatin1());
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        auto stream = std::make_unique<Stream>();
        stream->reply.reset(nam_.post(req, body));
        Stream* raw = stream.get();
        const auto take = [raw] { raw->received += raw->reply->readAll(); };
        QObject::connect(raw->reply.get(), &QNetworkReply::readyRead, take);
        QObject::connect(raw->reply.get(), &QNetworkReply::finished, take);
        return stream;
    }

    // Admin calls carry the admin token the backend was started with.
    HttpResult admin(const QByteArray& method, const QString& path, const QJsonObject& body, const QByteArray& token) {
        return request(method, path, QJsonDocument(body).toJson(QJsonDocument::Compact), {}, {{"x-admin-token", token}});
    }

private:
    QNetworkAccessManager nam_;
    QString base_;
    QString anonKey_;
};

// Asks for `target` (a GET) `clients` times, each on a connection of its own, and leaves
// each as soon as its reply has begun: a client that goes away mid-reply.
inline void leaveMidReply(const BackendProcess& backend, const BackendHttp& http, const QString& token,
                          const QString& target, int clients) {
    const QByteArray request = "GET " + target.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\napikey: " +
                               http.anonKey().toLatin1() + "\r\nAuthorization: Bearer " + token.toLatin1() +
                               "\r\n\r\n";
    for (int client = 0; client < clients; ++client) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(backend.port()));
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(request);
        ASSERT_TRUE(socket.waitForReadyRead(5000));
        EXPECT_TRUE(socket.read(64).startsWith("HTTP/1.1 200"));
        socket.abort();
    }
}

// The member joins the owner's wallet as the invitation page has them join: the owner
// invites, the member reads the invitation by its id, then writes a plain membership.
// The membership's insert, as answered.
inline HttpResult joinWalletByInvite(BackendHttp& http, const QJsonValue& wallet, const TestUser& owner,
                                     const TestUser& member) {
    const QString invite =
        http.insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", owner.id}, {"is_active", true}}, owner)
            .value("id")
            .toString();
    http.get("/rest/v1/wallet_invites?id=eq." + invite, member.token);
    return http.post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", member.id}, {"role", "Member"}},
                     member.token);
}

// A running backend and plain HTTP to it.
class RunningBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        ASSERT_TRUE(backend.start(backendArguments()));
        http = std::make_unique<BackendHttp>(backend);
    }
    // What the backend is started with.
    virtual QStringList backendArguments() const { return {}; }
    // Whether SetUp got as far as a running backend, for fixtures that build on it.
    bool running() const { return !IsSkipped() && !HasFatalFailure(); }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
};

// A running backend with one signed-up user who owns a wallet.
class WalletOwnerBackendTest : public RunningBackendTest {
protected:
    void SetUp() override {
        RunningBackendTest::SetUp();
        if (!running()) return;
        user = http->signUp("owner@example.com");
        wallet = http->insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id").toInteger();
    }

    TestUser user;
    qint64 wallet = 0;
};

// A running backend with two signed-up users, Alice and Bob, for tests about what one
// user may do with the other's rows.
class TwoUserBackendTest : public RunningBackendTest {
protected:
    void SetUp() override {
        RunningBackendTest::SetUp();
        if (!running()) return;
        alice = http->signUp("alice@example.com");
        bob = http->signUp("bob@example.com");
    }

    TestUser alice, bob;
};
