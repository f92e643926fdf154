/*
 * Runs a backend process per test, posts pushes to its admin endpoint and reads them back from the
 * stream a device would hold open. A push is answered at once, but its message reaches a Listener
 * later through readyRead, so checks on arrived messages wait with waitUntil first. The tests
 * cover queued and live delivery, fan-out to a user's tokens, and refused requests.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QNetworkRequest>

#include "backend_http.h"
#include "sqlite_file.h"

namespace {

constexpr QByteArrayView kAdminToken = "push-stream-admin";

class PushStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        // The backend reads its admin token from the environment it starts with, so this has to
        // come before start().
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken.toByteArray());
        ASSERT_TRUE(backend.start());
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        http = std::make_unique<BackendHttp>(backend);
    }
    HttpResult push(const QJsonObject& message, QByteArrayView token = kAdminToken) {
        return http->admin("POST", QStringLiteral("/admin/v1/push"), message, token.toByteArray());
    }

    // The device's end of the stream: the messages that arrived so far.
    struct Listener {
        std::unique_ptr<QNetworkReply> reply;
        QByteArray received;
        // Parses the whole buffer anew on each call and passes over lines without the "data: "
        // prefix, such as the blank ones between events.
        QList<QJsonObject> messages() const {
            QList<QJsonObject> out;
            for (const QByteArray& line : received.split('\n'))
                if (line.startsWith("data: ")) out << QJsonDocument::fromJson(line.mid(6)).object();
            return out;
        }
    };
    std::unique_ptr<Listener> listen(const QString& token) {
        auto listener = std::make_unique<Listener>();
        listener->reply.reset(network.get(QNetworkRequest(QUrl(backend.baseUrl() + "/push/v1/stream?token=" + token))));
        Listener* raw = listener.get();
        // Captures the heap address, which stays the same when the unique_ptr is moved out to the
        // caller.
        QObject::connect(raw->reply.get(), &QNetworkReply::readyRead, [raw] { raw->received += raw->reply->readAll(); });
        return listener;
    }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    QNetworkAccessManager network;
};

// Pushes for a device that is not listening wait for it, the newest 20 of them, in order;
// later ones go out at once.
TEST_F(PushStreamTest, PushesWaitBoundedForTheirDeviceThenFlowLive) {
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(push({{"token", "device-1"}, {"title", QString::number(i)}}).status, 200);
    auto device = listen("device-1");
    ASSERT_TRUE(waitUntil([&] { return device->messages().size() == 20; }, 10000));
    // Of 25 pushes the newest 20 are kept, so 1 to 5 are gone and 6 is the oldest left.
    EXPECT_EQ(device->messages().first().value("title").toString(), "6");
    EXPECT_EQ(device->messages().last().value("title").toString(), "25");

    push({{"token", "device-1"}, {"title", "live"}, {"body", "now"}, {"data", QJsonObject{{"type", "news"}}}});
    ASSERT_TRUE(waitUntil([&] { return device->messages().size() == 21; }, 10000));
    // Comparing the whole object also shows that the token used for addressing is not passed on.
    EXPECT_EQ(device->messages().last(),
              (QJsonObject{{"title", "live"}, {"body", "now"}, {"data", QJsonObject{{"type", "news"}}}}));
}

// A push to a user goes to every token they registered; giving a token up ends its
// stream and its registration, and needs nothing but the token.
TEST_F(PushStreamTest, UserPushesReachTheirRegisteredTokensUntilTheTokenIsGivenUp) {
    const TestUser ann = http->signUp("ann@push-stream.test");
    for (const char* token : {"ann-phone", "ann-laptop"})
        EXPECT_EQ(http->post("/rest/v1/rpc/register_push_token", {{"p_token", token}, {"p_platform", "ios"}}, ann.token).status, 200);
    auto phone = listen("ann-phone");
    // Counts both registered tokens, although only ann-phone has a stream open.
    EXPECT_EQ(push({{"user_id", ann.id}, {"title", "hi"}}).object().value("delivered").toInt(), 2);
    ASSERT_TRUE(waitUntil([&] { return phone->messages().size() == 1; }, 10000));

    EXPECT_EQ(http->request("DELETE", "/push/v1/stream?token=ann-phone").status, 204);
    EXPECT_TRUE(waitUntil([&] { return phone->reply->isFinished(); }, 10000));
    // group_concat joins rows with commas, so the bare name means one registration is left.
    EXPECT_EQ(runSqlOnFile(backend.databasePath(), {"SELECT group_concat(token) FROM _push_tokens"}, true), "ann-laptop");
}

TEST_F(PushStreamTest, RefusesPushesWithoutTheAdminTokenAndStreamsWithoutAToken) {
    EXPECT_EQ(push({{"token", "x"}}, "wrong").status, 403);
    // Names neither a token nor a user; the next push fails because its data is a string, not an
    // object.
    EXPECT_EQ(push({{"title", "nobody"}}).status, 400);
    EXPECT_EQ(push({{"token", "x"}, {"data", "text"}}).status, 400);
    EXPECT_EQ(http->get("/push/v1/stream").status, 400);
}

}  // namespace
