/*
 * Checks the requests the app sends and how it reads the replies, first without a network and then
 * against a running backend. The body builders are compared mainly by parsing their output again,
 * which shows both that it is valid JSON and which form an absent value takes. The later tests
 * cover query text, decoding and the success range, and then make calls through the installed
 * client. They tell apart a call that got no reply, which carries an exception, from one the
 * server refused, which carries its status.
 */
#include "backend/api_requests/api_calls.h"
#include "backend/supabase/supa_flow.h"

#include "backend_process.h"
#include "event_loop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// A parse error is recorded with the offending body but does not stop the test. The caller then
// gets an empty object, so its own checks fail as well.
QJsonObject parsed(const QString& body) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << body.toStdString();
    return doc.object();
}

}  // namespace

TEST(ApiCallBodies, ChatParseBodyIsValidJsonWhateverTheText) {
    AddTransactionCurrentCall::Args args;
    args.categoryListExpense = {"Food", "Rent"};
    args.date = "2024-05-01";
    // Quote, backslash, line break and tab all have to be escaped in JSON. Pasting the text into a
    // template unescaped would give a body that does not parse.
    args.content = QString("say \"hi\"\\\nnext\tline");
    args.userName = std::nullopt;
    args.simpleMode = true;
    const QString body = AddTransactionCurrentCall::body(args);
    const QJsonObject o = parsed(body);
    EXPECT_EQ(o.value("content"), "say \"hi\"\\\nnext\tline");
    // In this call an absent name becomes an empty text, whereas the agent call below sends JSON
    // null for it.
    EXPECT_EQ(o.value("userName"), "");
    EXPECT_EQ(o.value("simpleMode"), true);
    EXPECT_EQ(o.value("categoryListExpense").toArray().size(), 2);
    // Lists that were not set are sent as empty arrays, so the receiver finds an array in either
    // case.
    EXPECT_EQ(o.value("categorisationRules"), QJsonArray{});
    EXPECT_EQ(o.value("chatHistory"), QJsonArray{});
    EXPECT_EQ(o.value("currency_mode"), "original");
    // Compared as raw text, because the parsed object does not keep the order of the keys or the
    // spacing.
    EXPECT_TRUE(body.startsWith("{\n  \"date\": \"2024-05-01\",\n  \"content\": "));
}

TEST(ApiCallBodies, AgentAndBudgetBodies) {
    DovraAgentStreamCall::Args agent;
    agent.message = QString("how much?");
    agent.walletId = 7;
    agent.walletIds = QList<qint64>{7, 8};
    const QJsonObject a = parsed(DovraAgentStreamCall::body(agent));
    EXPECT_EQ(a.value("walletId"), 7);
    EXPECT_EQ(a.value("walletIds"), (QJsonArray{7, 8}));
    EXPECT_TRUE(a.value("categories").isNull());
    EXPECT_TRUE(a.value("wallets").isNull());
    EXPECT_TRUE(a.value("language").isNull()) << "no reply language: JSON null, not the text null";
    EXPECT_TRUE(a.value("userName").isNull());
    EXPECT_EQ(a.value("currency"), "null") << "a missing text is written as the text null";
    agent.language = QString("ja");
    agent.userName = QString("Mai \"M\"");
    const QJsonObject named = parsed(DovraAgentStreamCall::body(agent));
    EXPECT_EQ(named.value("language"), "ja");
    EXPECT_EQ(named.value("userName"), "Mai \"M\"");

    AIBudgetingCall::Args budget;
    // A QDate inside a variant has no form in the JSON written here. The whole list is then given
    // up, including the valid "Food", rather than sent in part.
    budget.categoryList = QVariantList{"Food", QVariant::fromValue(QDate(2024, 1, 1))};
    const QJsonObject b = parsed(AIBudgetingCall::body(budget));
    EXPECT_EQ(b.value("categoryList"), QJsonArray{}) << "a list that cannot be written whole is sent empty";
    EXPECT_EQ(serializeJsonValue(QVariantMap{{"a", 1}}), "{\"a\":1}");
}

TEST(ApiManagerRequests, QueryTextAndReplyDecoding) {
    // The space and the & inside the value are escaped, so the & cannot be taken for the start of
    // another parameter. The number is written as it is, and an empty value becomes the word null.
    EXPECT_EQ(ApiManager::asQueryParams({{"q", QString("a b&c")}, {"n", qint64(3)}, {"x", std::monostate{}}}),
              "q=a%20b%26c&n=3&x=null");

    // The content type names no charset, and the bytes must still be read as UTF-8. Vietnamese and
    // Chinese letters would come out garbled under a single-byte encoding.
    HttpResponse utf8{200, {{"content-type", "application/json"}}, QString::fromUtf8("{\"t\": \"Xin chào 你好\"}").toUtf8()};
    EXPECT_EQ(ApiCallResponse::fromHttpResponse(utf8).jsonBody.toObject().value("t"), QString::fromUtf8("Xin chào 你好"));
    HttpResponse text{503, {{"content-type", "text/plain"}}, "busy"};
    const ApiCallResponse r = ApiCallResponse::fromHttpResponse(text);
    // A reply that is not JSON leaves the body null but keeps its status, so a caller can still
    // act on the 503.
    EXPECT_TRUE(r.jsonBody.isNull());
    EXPECT_EQ(r.statusCode, 503);
    // Success means 200 to 299. Both limits are tried from each side, along with -1, the status of
    // a call that got no reply.
    for (int status : {199, 300, -1}) EXPECT_FALSE(ApiCallResponse::fromHttpResponse({status, {}, {}}).succeeded());
    for (int status : {200, 299}) EXPECT_TRUE(ApiCallResponse::fromHttpResponse({status, {}, {}}).succeeded());
}

TEST(ApiManagerRequests, CallsToTheBackend) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start());
    const QString base = backend.baseUrl();
    // Calls go out through the app's backend client.
    BackendClient client({base, QStringLiteral("anon"), QStringLiteral("dovra-tests"), {}});
    SupaFlow::install(&client);
    // Declared after the client, so it is destroyed first and the shared pointer is cleared before
    // the client goes. Being a destructor, it also runs when an ASSERT leaves the test early.
    struct Uninstall {
        ~Uninstall() { SupaFlow::install(nullptr); }
    } uninstall;

    // An address without a scheme goes out over https, which this plain server refuses.
    const ApiCallResponse noScheme = runTask(ApiManager::instance().makeApiCall(
        "probe", base.mid(QStringLiteral("http://").size()) + "/auth/v1/health", ApiCallType::GET));
    // With no reply there is no HTTP status to pass on, so the result has -1, the exception and no
    // headers. This separates it from the refused calls below.
    EXPECT_EQ(noScheme.statusCode, -1);
    EXPECT_TRUE(noScheme.exception);
    EXPECT_TRUE(noScheme.headers.isEmpty());

    const ApiCallResponse health =
        runTask(ApiManager::instance().makeApiCall("health", base + "/auth/v1/health", ApiCallType::GET));
    EXPECT_TRUE(health.succeeded()) << health.statusCode;
    ASSERT_TRUE(health.response);

    // A JSON call whose caller set its own content type gets no second one, and a
    // refused caller comes back as a status, not a failure.
    ApiHeaders headers{{"content-TYPE", "application/json"}, {"Authorization", "Bearer not-a-token"}};
    // Header names ignore case in HTTP, so the unusual spelling content-TYPE still counts as the
    // caller's own content type.
    const ApiCallResponse refused = runTask(ApiManager::instance().makeApiCall(
        "Delete Account", base + "/functions/v1/delete-account", ApiCallType::POST, headers, {}, QString("{}"), BodyType::JSON));
    EXPECT_GE(refused.statusCode, 400);
    EXPECT_FALSE(refused.exception);

    // A refused streamed call comes back whole, as a plain one: its error body and no
    // open stream to read.
    const ApiCallResponse refusedStream = runTask(ApiManager::instance().makeApiCall(
        "Dovra Agent Stream", base + "/functions/v1/dovra-agent", ApiCallType::POST,
        {{"Authorization", "Bearer not-a-token"}, {"Accept", "text/event-stream"}}, {}, QString("{}"), BodyType::JSON,
        true));
    EXPECT_GE(refusedStream.statusCode, 400);
    EXPECT_FALSE(refusedStream.succeeded());
    EXPECT_FALSE(refusedStream.exception);
    // Streaming was asked for with the last argument, yet a refusal yields no stream. Callers have
    // to look at the status before they read from streamedResponse.
    EXPECT_FALSE(refusedStream.streamedResponse);
    ASSERT_TRUE(refusedStream.response);
    EXPECT_EQ(refusedStream.response->statusCode, refusedStream.statusCode);
    EXPECT_FALSE(refusedStream.jsonBody.toObject().value("message").toString().isEmpty())
        << refusedStream.response->body.constData();
}
