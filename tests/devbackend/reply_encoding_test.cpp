#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "backend_http.h"

// Replies to a client on this machine's loopback go out uncompressed whatever it
// accepts: compressing took longer than moving the bytes it saved. The client reads the
// same rows either way.
class ReplyEncodingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
        ASSERT_TRUE(backend.start());
        http = std::make_unique<BackendHttp>(backend);
        user = http->signUp("owner@example.com");
        const qint64 wallet = http->insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id").toInteger();
        // Rows enough for a list that goes out in pieces.
        QJsonArray rows;
        for (int i = 0; i < 800; ++i) {
            rows.append(QJsonObject{{"item", QStringLiteral("row %1 \"quoted\" 日本").arg(i)},
                                    {"amount", i * 1.25},
                                    {"user_id", user.id},
                                    {"wallet_id", wallet},
                                    {"date", QStringLiteral("2024-05-01")}});
        }
        const HttpResult inserted = http->request("POST", QStringLiteral("/rest/v1/input"),
                                                  QJsonDocument(rows).toJson(QJsonDocument::Compact), user.token);
        ASSERT_EQ(inserted.status, 201) << inserted.body.left(300).constData();
    }

    // The reply as it crossed the wire, undecoded.
    HttpResult raw(const QString& target, const QByteArray& acceptEncoding) {
        return http->request("GET", target, {}, user.token, {{"Accept-Encoding", acceptEncoding}});
    }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser user;
};

TEST_F(ReplyEncodingTest, LoopbackRepliesAreUncompressedWhateverTheClientAccepts) {
    // A list long enough to go out in pieces, and one sent whole.
    for (const QString target : {QStringLiteral("/rest/v1/input?order=id.asc"), QStringLiteral("/rest/v1/wallet")}) {
        SCOPED_TRACE(target.toStdString());
        const HttpResult plain = raw(target, "identity");
        ASSERT_EQ(plain.status, 200) << plain.body.left(300).constData();
        ASSERT_FALSE(plain.array().isEmpty());
        for (const QByteArray accepted : {QByteArray("gzip, deflate"), QByteArray("br")}) {
            SCOPED_TRACE(accepted.toStdString());
            const HttpResult reply = raw(target, accepted);
            ASSERT_EQ(reply.status, 200);
            EXPECT_EQ(reply.header("Content-Encoding"), QByteArray());
            // Compared whole, but not printed: a long list's bytes say nothing.
            EXPECT_TRUE(reply.body == plain.body) << "the loopback reply differs from the plain one";
        }
    }
}
