#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkInterface>
#include <gtest/gtest.h>

#include "backend_http.h"

// Replies go out compressed to a client that accepts it, but not to a client on this
// machine's loopback, where compressing took longer than moving the bytes it saved.
// Either way the client reads the same rows.
class ReplyEncodingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
                outsideHost = address.toString();
                break;
            }
        }
        if (outsideHost.isEmpty()) GTEST_SKIP() << "this machine has no address but its loopback";
        // On every address, so that a client reaches it from outside the loopback too.
        ASSERT_TRUE(backend.start({QStringLiteral("--host"), QStringLiteral("0.0.0.0")}));
        loopback = std::make_unique<BackendHttp>(backend);
        outside = std::make_unique<BackendHttp>(backend, outsideHost);
        user = loopback->signUp("owner@example.com");
        const qint64 wallet = loopback->insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id").toInteger();
        // Rows enough for a list that goes out in pieces.
        QJsonArray rows;
        for (int i = 0; i < 800; ++i) {
            rows.append(QJsonObject{{"item", QStringLiteral("row %1 \"quoted\" 日本").arg(i)},
                                    {"amount", i * 1.25},
                                    {"user_id", user.id},
                                    {"wallet_id", wallet},
                                    {"date", QStringLiteral("2024-05-01")}});
        }
        const HttpResult inserted = loopback->request("POST", QStringLiteral("/rest/v1/input"),
                                                      QJsonDocument(rows).toJson(QJsonDocument::Compact), user.token);
        ASSERT_EQ(inserted.status, 201) << inserted.body.left(300).constData();
    }

    // The reply as it crossed the wire, undecoded: a client that names the encodings
    // it accepts decodes the body itself.
    HttpResult raw(BackendHttp& client, const QString& target, const QByteArray& acceptEncoding) {
        return client.request("GET", target, {}, user.token, {{"Accept-Encoding", acceptEncoding}});
    }

    QString outsideHost;
    BackendProcess backend;
    std::unique_ptr<BackendHttp> loopback;
    std::unique_ptr<BackendHttp> outside;
    TestUser user;
};

TEST_F(ReplyEncodingTest, CompressedOnlyOffTheLoopbackAndReadAlikeEitherWay) {
    const struct {
        const char* client;
        QByteArray acceptEncoding;
        QByteArray contentEncoding;
    } cases[] = {
        {"loopback", "gzip, deflate", ""}, {"loopback", "br", ""},       {"loopback", "identity", ""},
        {"outside", "gzip, deflate", "gzip"}, {"outside", "br", "br"}, {"outside", "identity", ""},
    };
    // A list long enough to go out in pieces, and one sent whole.
    for (const QString target : {QStringLiteral("/rest/v1/input?order=id.asc"), QStringLiteral("/rest/v1/wallet")}) {
        SCOPED_TRACE(target.toStdString());
        const HttpResult plain = raw(*loopback, target, "identity");
        ASSERT_EQ(plain.status, 200) << plain.body.left(300).constData();
        ASSERT_FALSE(plain.array().isEmpty());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.client) + " accepting " + c.acceptEncoding.toStdString());
            BackendHttp& client = std::string_view(c.client) == "loopback" ? *loopback : *outside;
            const HttpResult reply = raw(client, target, c.acceptEncoding);
            ASSERT_EQ(reply.status, 200);
            EXPECT_EQ(reply.header("Content-Encoding"), c.contentEncoding);
            // Compared whole, but not printed: a long list's bytes say nothing.
            EXPECT_EQ(reply.body == plain.body, c.contentEncoding.isEmpty()) << "the body is encoded otherwise than its header says";
        }
        // An ordinary client outside the loopback asks for a compressed reply and reads
        // it decoded: the same rows as a client on the loopback.
        const HttpResult decoded = outside->get(target, user.token);
        ASSERT_EQ(decoded.status, 200);
        EXPECT_TRUE(decoded.body == plain.body) << "the decoded rows differ from the loopback's";
    }
}
