/*
 * Sends the backend writes that break constraints, queries with unknown names or malformed values,
 * SQL fragments and bad tokens, and checks the status and, for most of them, the error code in the
 * JSON body. The fixture stores a single row on top of the wallet and user that its base class
 * provides. That row is what the injection test uses to show that no request removed data or
 * matched more than it should.
 */
#include <QUrl>
#include <gtest/gtest.h>

#include "backend_http.h"

// Failures answer in the backend's JSON form with the matching status, and nothing
// a client writes into a query string reaches SQL as code.
class RestErrorsTest : public WalletOwnerBackendTest {
protected:
    void SetUp() override {
        WalletOwnerBackendTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so the
        // state has to be checked here before http is used.
        if (!running()) return;
        http->insert("input", {{"item", "Coffee"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    }
};

TEST_F(RestErrorsTest, ConstraintViolationsCarryTheirCodes) {
    // The fixed client_uuid is what makes the second write collide: the first insert stores it,
    // and the same body again gives 23505, PostgreSQL's code for a unique violation.
    const QJsonObject row{{"item", "x"}, {"client_uuid", "5b0b6f0e-1c1e-4a55-8f43-2a0d6c3b9e10"}, {"user_id", user.id}};
    http->insert("input", row, user);
    const HttpResult duplicate = http->post("/rest/v1/input", row, user.token);
    EXPECT_EQ(duplicate.status, 409);
    EXPECT_EQ(duplicate.object().value("code").toString(), "23505");
    EXPECT_TRUE(duplicate.object().contains("details"));
    EXPECT_TRUE(duplicate.object().contains("hint"));

    // No category has the id 987654, so the reference dangles. The message must name the
    // constraint, since 23503 alone does not tell which reference failed.
    const HttpResult dangling = http->post("/rest/v1/input", {{"item", "x"}, {"category_id", 987654}, {"user_id", user.id}}, user.token);
    EXPECT_EQ(dangling.status, 409);
    EXPECT_EQ(dangling.object().value("code").toString(), "23503");
    EXPECT_TRUE(dangling.object().value("message").toString().contains("input_category_id_fkey"))
        << dangling.body.constData();
}

TEST_F(RestErrorsTest, UnknownNamesAndBadValuesAreRefused) {
    struct Case {
        QString path;
        int status;
        QString code;
    };
    // The internal tables _auth_users and sqlite_master must answer exactly as no_such_table does,
    // so a client cannot tell from the reply that they exist.
    const std::vector<Case> cases{
        {"/rest/v1/no_such_table", 404, "42P01"},
        {"/rest/v1/input?no_such_column=eq.1", 400, "42703"},
        {"/rest/v1/input?select=item,no_such_column", 400, "42703"},
        {"/rest/v1/input?order=no_such_column.desc", 400, "42703"},
        {"/rest/v1/input?id=eq.notanumber", 400, "22P02"},
        {"/rest/v1/input?id=between.1", 400, "PGRST100"},
        {"/rest/v1/input?limit=-1", 400, "PGRST100"},
        {"/rest/v1/_auth_users", 404, "42P01"},
        {"/rest/v1/sqlite_master", 404, "42P01"},
    };
    for (const Case& c : cases) {
        const HttpResult r = http->get(c.path, user.token);
        EXPECT_EQ(r.status, c.status) << c.path.toStdString() << " " << r.body.constData();
        EXPECT_EQ(r.object().value("code").toString(), c.code) << c.path.toStdString();
        EXPECT_TRUE(r.object().contains("message"));
    }
    // An unknown column in a request body has a code of its own, PGRST204, unlike the 42703 that
    // the same mistake gives in a query string.
    const HttpResult unknownColumn = http->post("/rest/v1/input", {{"item", "x"}, {"nope", 1}}, user.token);
    EXPECT_EQ(unknownColumn.status, 400);
    EXPECT_EQ(unknownColumn.object().value("code").toString(), "PGRST204");
}

TEST_F(RestErrorsTest, InjectionAttemptsAreRefusedOrMatchLiterally) {
    const std::vector<QString> refused{
        "/rest/v1/input?select=item,(select password_hash from _auth_users)",
        "/rest/v1/input?select=*;drop table input",
        "/rest/v1/input?order=id;drop table input",
        "/rest/v1/input?order=(select 1).desc",
        "/rest/v1/input?id;drop table input=eq.1",
        "/rest/v1/input?item\"=eq.1",
        "/rest/v1/input?or=(item.eq.1) or 1=1 --)",
        "/rest/v1/input?input\".\"item=eq.1",
        "/rest/v1/input%22%20--",
    };
    for (const QString& path : refused) {
        // The characters that give the query its structure stay as they are, while spaces, quotes
        // and semicolons are encoded. The percent sign is kept too, or the %22%20 in the last path
        // would be encoded twice.
        const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(path, "/?=&.,()*%"));
        const HttpResult r = http->get(encoded, user.token);
        EXPECT_TRUE(r.status == 400 || r.status == 404) << path.toStdString() << " -> " << r.status << r.body.constData();
    }
    // Values are bound, never spliced: they match only themselves.
    for (const char* value : {"Coffee' OR '1'='1", "Coffee\" OR 1=1 --", "%", "*"}) {
        // Here the value is encoded in full. With eq the wildcards % and * are plain characters,
        // so they must not match the stored Coffee.
        const HttpResult r = http->get("/rest/v1/input?item=eq." + QUrl::toPercentEncoding(QString::fromUtf8(value)), user.token);
        EXPECT_EQ(r.status, 200);
        EXPECT_TRUE(r.array().isEmpty()) << value;
    }
    EXPECT_EQ(http->get("/rest/v1/input", user.token).array().size(), 1) << "the table is intact";
}

TEST_F(RestErrorsTest, AnonymousAndForgedTokensAreRefused) {
    const HttpResult anonymous = http->get("/rest/v1/input");
    EXPECT_EQ(anonymous.status, 401);
    EXPECT_EQ(anonymous.object().value("code").toString(), "42501");
    EXPECT_EQ(http->post("/rest/v1/input", {{"item", "x"}}).status, 401);

    QString forged = user.token;
    // The swap always changes the character: an A becomes B, anything else becomes A. It avoids
    // the last one, because the end of an unpadded base64url text can carry bits that decoding
    // drops, which could leave the signature the same.
    forged[forged.size() - 3] = forged[forged.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_EQ(http->get("/rest/v1/input", forged).status, 401);
    // A token that names no algorithm is never taken at its word.
    const QByteArray unsigned_ = QByteArray(R"({"alg":"none","typ":"JWT"})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) +
                                 '.' + QJsonDocument(QJsonObject{{"sub", user.id}, {"role", "authenticated"}, {"exp", 4102444800.0}})
                                           .toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + '.';
    // The claims name a real user and a distant expiry, and the part after the final dot is empty,
    // so the refusal comes from the missing signature and not from the claims.
    EXPECT_EQ(http->get("/rest/v1/input", QString::fromLatin1(unsigned_)).status, 401);
}
