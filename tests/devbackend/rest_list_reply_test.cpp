#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "backend_http.h"

// List replies are written straight from SQLite as text, single rows and written rows
// through JSON objects. Both must give the client the same values back.
class RestListReplyTest : public WalletOwnerBackendTest {};

TEST_F(RestListReplyTest, ListReadsBackEveryValueAsWritten) {
    // Long enough, and dense enough in characters that need escaping, to outgrow the
    // room a reply is started with.
    QString longText;
    for (int i = 0; i < 20000; ++i) longText += QStringLiteral("\"\\\x01 a");
    const struct {
        QString item;
        QJsonValue amount;
        bool audio;
        QJsonValue note;
    } rows[] = {
        {QStringLiteral("He said \"hi\" \\ and left"), 4.5, true, QJsonValue::Null},
        {QStringLiteral("tab\there\nnew line\x01\x1f end"), 1e-7, false, QStringLiteral("note")},
        {QStringLiteral("日本語 ☕ 😀"), 123456789.25, false, QStringLiteral("")},
        {longText, 0, true, longText},
        {QStringLiteral("whole"), 900, false, QJsonValue::Null},
    };
    QJsonArray written;
    for (const auto& r : rows) {
        const QJsonObject row{{"item", r.item},   {"amount", r.amount},     {"is_audio", r.audio},
                              {"note", r.note},   {"user_id", user.id},     {"wallet_id", wallet},
                              {"date", "2024-05-01"}};
        written.append(http->insert("input", row, user));
    }

    const HttpResult list = http->get("/rest/v1/input?order=id.asc", user.token);
    ASSERT_EQ(list.status, 200) << list.body.left(300).constData();
    const QJsonArray read = list.array();
    ASSERT_EQ(read.size(), written.size()) << "the reply is not one JSON array of every row";
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].toObject(), written[i].toObject()) << "row " << i;
        EXPECT_EQ(read[i].toObject().value("item").toString(), rows[i].item) << "row " << i;
    }
    EXPECT_TRUE(read[0].toObject().value("is_audio").isBool());
    EXPECT_TRUE(read[0].toObject().value("note").isNull());
}

TEST_F(RestListReplyTest, JsonColumnsReadBackAsJsonNotAsText) {
    const QJsonObject digs{{"a", QJsonArray{1, 2, QJsonObject{{"b", "c \"quoted\""}}}}, {"empty", QJsonObject{}}};
    const QJsonObject written = http->insert("dovra_island", {{"user_id", user.id}, {"digs", digs}}, user);
    const HttpResult list = http->get("/rest/v1/dovra_island?select=digs", user.token);
    ASSERT_EQ(list.status, 200) << list.body.constData();
    ASSERT_EQ(list.array().size(), 1);
    EXPECT_EQ(list.array().first().toObject().value("digs").toObject(), digs);
    EXPECT_EQ(written.value("digs").toObject(), digs);
}

TEST_F(RestListReplyTest, EmptyListIsAnEmptyArray) {
    const HttpResult list = http->get("/rest/v1/input?item=eq.nothing", user.token);
    ASSERT_EQ(list.status, 200);
    EXPECT_EQ(list.body, "[]");
}
