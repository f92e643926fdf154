#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "backend_http.h"

// List replies are written straight from SQLite as text, single rows and written rows
// through JSON objects. Both must give the client the same values back. A long list
// goes out in pieces while its later rows are still read.
class RestListReplyTest : public WalletOwnerBackendTest {
protected:
    // Rows enough for a list of several pieces, each with text to escape.
    QJsonArray insertManyRows(int count) {
        QJsonArray rows;
        for (int i = 0; i < count; ++i) {
            rows.append(QJsonObject{{"item", QStringLiteral("row %1 \"quoted\" \\ 日本 %2").arg(i).arg(QString(i % 40, 'x'))},
                                    {"amount", i * 1.25},
                                    {"user_id", user.id},
                                    {"wallet_id", wallet},
                                    {"date", QStringLiteral("2024-05-01")}});
        }
        const HttpResult r = http->request("POST", QStringLiteral("/rest/v1/input"),
                                           QJsonDocument(rows).toJson(QJsonDocument::Compact), user.token,
                                           {{"Prefer", "return=representation"}});
        EXPECT_EQ(r.status, 201) << r.body.left(300).constData();
        return r.array();
    }
};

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

TEST_F(RestListReplyTest, LongListComesInPiecesWithTheSameBytesAsPagesOfIt) {
    const QJsonArray written = insertManyRows(800);
    ASSERT_EQ(written.size(), 800);
    const QString list = QStringLiteral("/rest/v1/input?order=id.asc");
    const HttpResult whole = http->get(list, user.token);
    ASSERT_EQ(whole.status, 200) << whole.body.left(300).constData();
    ASSERT_GT(whole.body.size(), 400000) << "too short to go out in several pieces";
    EXPECT_EQ(whole.header("Transfer-Encoding"), "chunked") << "the long list was not streamed";
    const QJsonArray read = whole.array();
    ASSERT_EQ(read.size(), written.size()) << "the reply is not one JSON array of every row";
    for (qsizetype i = 0; i < read.size(); ++i) ASSERT_EQ(read[i].toObject(), written[i].toObject()) << "row " << i;

    // Pages of 50 rows are short enough to be written whole; joined, they are the same text.
    QByteArray joined = "[";
    for (int offset = 0; offset < written.size(); offset += 50) {
        const HttpResult page = http->get(list + QStringLiteral("&limit=50&offset=%1").arg(offset), user.token);
        ASSERT_EQ(page.status, 200);
        EXPECT_TRUE(page.header("Transfer-Encoding").isEmpty()) << "a short page was streamed";
        if (offset > 0) joined += ',';
        joined += page.body.mid(1, page.body.size() - 2);
    }
    joined += ']';
    EXPECT_TRUE(whole.body == joined) << "the streamed list differs from its pages joined";
}

TEST_F(RestListReplyTest, ClientsLeavingMidListLeaveTheServerServing) {
    ASSERT_EQ(insertManyRows(800).size(), 800);
    // Each leaves as the first piece arrives, while later rows are still being read.
    ASSERT_NO_FATAL_FAILURE(leaveMidReply(backend, *http, user.token, QStringLiteral("/rest/v1/input?order=id.asc"), 3));
    // Other clients are served meanwhile and afterwards: in full, reads and writes alike.
    EXPECT_EQ(http->get(QStringLiteral("/rest/v1/input?order=id.asc"), user.token).array().size(), 800);
    http->insert("input", {{"item", "after"}, {"user_id", user.id}, {"wallet_id", wallet}, {"date", "2024-05-02"}}, user);
    EXPECT_EQ(http->get(QStringLiteral("/rest/v1/input?order=id.asc"), user.token).array().size(), 801);
}
