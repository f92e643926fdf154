/*
 * Runs a development backend as a separate process and checks, over HTTP, the replies of its
 * function endpoints: the message parser, the budget proposal, the streaming agent and the voice
 * transcription. SetUp starts the process before it builds the client on it, and a test that
 * restarts the process has to build a new client too. Parser tests go through parse(), whose fixed
 * date, categories and currency let expected ids and dates stand as constants. The other tests
 * post their own bodies, and those that need a user sign one up first and pass the token along.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"

// The stand-ins for the backend functions, called the way the app calls them.
class BackendFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so tests can use http
        // without checking it for null.
        ASSERT_TRUE(backend.start());
        http = std::make_unique<BackendHttp>(backend);
    }

    // Posts one message with a fixed context and returns the parsed reply. Relative dates count
    // from 2024-05-15, and the ids that tests expect are the ones written inside the category
    // strings below. History is empty unless a test needs the parser to refer back to an earlier
    // transaction.
    QJsonObject parse(const QString& content, const QJsonArray& history = {}) {
        const QJsonObject body{
            {"date", "2024-05-15"},
            {"content", content},
            {"categoryListExpense", QJsonArray{"Food(id:12)(subcategory:Lunch (id:40), Coffee (id:41))",
                                               "Transport(id:13)(subcategory:)", "Other(id:14)(subcategory:)"}},
            {"categoryListIncome", QJsonArray{"Salary(id:20)(subcategory:)"}},
            {"currency", "USD"},
            {"language", "en"},
            {"chatHistory", history},
            {"currency_mode", "original"},
        };
        const HttpResult r = http->request("POST", "/functions/v1/add-transaction-current-v2",
                                           QJsonDocument(body).toJson());
        // A non-fatal check is needed because the fatal form returns without a value and cannot be
        // used in this function. On another status the test is marked failed but goes on with
        // whatever object the body yields.
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return r.object();
    }

    BackendProcess backend;
    // Declared after backend, so it is destroyed first and the client never outlives the process
    // object it was built on.
    std::unique_ptr<BackendHttp> http;
};

TEST_F(BackendFunctionsTest, ParserSplitsAMessageIntoCategorisedTransactions) {
    const QJsonObject reply = parse("coffee 4.50 and lunch 12");
    EXPECT_EQ(reply.value("intent").toString(), "add_transaction");
    const QJsonArray t = reply.value("transactions").toArray();
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].toObject().value("item").toString(), "Coffee");
    EXPECT_DOUBLE_EQ(t[0].toObject().value("amount").toDouble(), 4.5);
    // The word matches a subcategory, and the parent comes with it: Coffee is id 41 inside Food,
    // id 12.
    EXPECT_EQ(t[0].toObject().value("category_id").toInteger(), 12);
    EXPECT_EQ(t[0].toObject().value("subcategory_id").toInteger(), 41);
    EXPECT_EQ(t[1].toObject().value("item").toString(), "Lunch");
    EXPECT_DOUBLE_EQ(t[1].toObject().value("amount").toDouble(), 12);
    EXPECT_EQ(t[1].toObject().value("subcategory_id").toInteger(), 40);
    // The message gives neither a type nor a date, so both entries must be expenses dated with the
    // request's own date.
    for (const QJsonValue& v : t) {
        EXPECT_EQ(v.toObject().value("type").toString(), "Expense");
        EXPECT_EQ(v.toObject().value("date").toString(), "2024-05-15");
        EXPECT_TRUE(v.toObject().value("enough_detail").toBool());
    }
}

TEST_F(BackendFunctionsTest, ParserReadsAmountsDatesIncomeAndCurrencies) {
    struct Case {
        const char* message;
        double amount;
        const char* type;
        qint64 category;
        const char* date;
    };
    // Each message isolates one reading rule. "yesterday" turns 2024-05-15 into 2024-05-14. In "3
    // days ago" the 3 must move the date to 2024-05-12 and not be taken for the amount, which is
    // 2.75. The comma in "2,500" and "$1,200.50" separates thousands. "rent" matches no title that
    // parse() sends, so it lands in Other, id 14.
    const std::vector<Case> cases{
        {"taxi 8 yesterday", 8, "Expense", 13, "2024-05-14"},
        {"salary 2,500", 2500, "Income", 20, "2024-05-15"},
        {"rent $1,200.50", 1200.5, "Expense", 14, "2024-05-15"},
        {"paid 3 days ago bus 2.75", 2.75, "Expense", 13, "2024-05-12"},
    };
    for (const Case& c : cases) {
        const QJsonArray t = parse(c.message).value("transactions").toArray();
        ASSERT_EQ(t.size(), 1) << c.message;
        const QJsonObject tx = t.first().toObject();
        EXPECT_DOUBLE_EQ(tx.value("amount").toDouble(), c.amount) << c.message;
        EXPECT_EQ(tx.value("type").toString(), c.type) << c.message;
        EXPECT_EQ(tx.value("category_id").toInteger(), c.category) << c.message;
        EXPECT_EQ(tx.value("date").toString(), c.date) << c.message;
    }
    // The request's currency is USD, so the typed 10 EUR must survive in the original_ fields
    // while amount holds the converted value. Only a lower bound is checked, which leaves the
    // exact rate open but does rely on a euro being worth more than a dollar.
    const QJsonObject euros = parse("dinner 10 EUR").value("transactions").toArray().first().toObject();
    EXPECT_EQ(euros.value("original_currency").toString(), "EUR");
    EXPECT_DOUBLE_EQ(euros.value("original_amount").toDouble(), 10);
    EXPECT_GT(euros.value("amount").toDouble(), 10) << "converted into the wallet's dollars";
}

TEST_F(BackendFunctionsTest, ParserIntentsBeyondAdding) {
    // Without a number there is nothing to log: the reply has to ask back with a message and carry
    // no transactions.
    const QJsonObject noAmount = parse("bought some coffee");
    EXPECT_EQ(noAmount.value("intent").toString(), "clarify");
    EXPECT_TRUE(noAmount.value("transactions").toArray().isEmpty());
    EXPECT_FALSE(noAmount.value("message").toString().isEmpty());

    const QJsonArray history{QJsonObject{{"role", "assistant"},
                                         {"content", "[Already logged — do not re-add] transaction_id: 881, item: Lunch, amount: 12.0, note: "}}};
    // "that" holds no id, so 881 can only come from the text of the assistant's entry in the
    // history.
    const QJsonObject removal = parse("delete that", history);
    EXPECT_EQ(removal.value("intent").toString(), "delete_transaction");
    EXPECT_EQ(removal.value("edit_transaction_id").toInteger(), 881);
    // An edit names its target in edit_transaction_id and puts the new value in transactions, here
    // 15 in place of the logged 12.0.
    const QJsonObject edit = parse("actually make it 15", history);
    EXPECT_EQ(edit.value("intent").toString(), "edit_transaction");
    EXPECT_EQ(edit.value("edit_transaction_id").toInteger(), 881);
    EXPECT_DOUBLE_EQ(edit.value("transactions").toArray().first().toObject().value("amount").toDouble(), 15);
}

TEST_F(BackendFunctionsTest, ParserSendsRecordsToSetUpAndMoneyToMoveToTheApp) {
    // field says which reply key to read and kind the value it must have. An empty kind accepts a
    // missing key as well as an empty string, since toString() gives an empty string for both.
    struct Case {
        const char* message;
        const char* intent;
        const char* field;
        const char* kind;
    };
    // Several messages share a word but must part ways: "savings" with an amount moves money,
    // while "set up a new savings goal" creates a record. "new shoes 40" holds "new" yet stays an
    // ordinary expense, and questions about spending are analysis even though they name a
    // category.
    const Case cases[] = {
        {"lend 20 to Sam", "move_fund", "move_fund_type", "lend_borrow"},
        {"borrowed 50 from Mia", "move_fund", "move_fund_type", "lend_borrow"},
        {"move 50 to Card", "move_fund", "move_fund_type", "transfer"},
        {"put 30 into my savings", "move_fund", "move_fund_type", "savings"},
        {"pay 100 on my car debt", "move_fund", "move_fund_type", "debt"},
        {"create a budget for food", "create_resource", "resource_type", "budget"},
        {"set up a new savings goal", "create_resource", "resource_type", "savings"},
        {"start a challenge", "create_resource", "resource_type", "challenge"},
        {"new shoes 40", "add_transaction", "move_fund_type", ""},
        {"What are my biggest expenses this week?", "analyze_transaction", "move_fund_type", ""},
        {"how much did I spend on food", "analyze_transaction", "move_fund_type", ""},
    };
    for (const Case& c : cases) {
        const QJsonObject reply = parse(QString::fromUtf8(c.message));
        EXPECT_EQ(reply.value("intent").toString(), c.intent) << c.message;
        EXPECT_EQ(reply.value(c.field).toString(), c.kind) << c.message;
    }
}

TEST_F(BackendFunctionsTest, BudgetProposalSplitsTheIncomeOverTheSentCategories) {
    // Five entries go in and four must come back, since the last one has no "(id:n)" part.
    const QJsonArray categories{"Rent(id:11)", "Restaurants(id:12)", "Groceries(id:13)", "Fun(id:14)", "no id here"};
    const QJsonObject body{{"income", "2600"}, {"lifestyle", "balanced"}, {"categoryList", categories},
                           {"incomeInterval", "monthly"}, {"budgetInterval", "biweekly"}, {"currency", "USD"},
                           {"language", "en"}};
    const HttpResult r = http->request("POST", "/functions/v1/budget-with-ai", QJsonDocument(body).toJson());
    ASSERT_EQ(r.status, 200);
    QStringList shown;
    // Anything not typed "Needs" is added to wants; the comparison of shown below pins the type of
    // each entry, so a wrong type cannot hide in the sums.
    double needs = 0, wants = 0;
    for (const QJsonValue& b : r.object().value("budget_category").toArray()) {
        const QJsonObject o = b.toObject();
        shown << QStringLiteral("%1 %2 %3").arg(o.value("category_title").toString()).arg(o.value("category_id").toInteger())
                     .arg(o.value("type").toString());
        (o.value("type") == "Needs" ? needs : wants) += o.value("amount").toDouble();
    }
    // The sent order was Rent, Restaurants, Groceries, Fun. Needs move to the front, and within
    // each group the sent order is kept.
    EXPECT_EQ(shown, (QStringList{"Rent 11 Needs", "Groceries 13 Needs", "Restaurants 12 Wants", "Fun 14 Wants"}))
        << "titles and ids parsed, sorted by need; an entry without an id is dropped";
    // 2600 a month is 1200 for two weeks: 600 / 360 / 240.
    EXPECT_NEAR(needs, 600, 1);
    // The two-week figure follows from 2600 × 12 / 26 = 1200, of which 50, 30 and 20 percent are
    // 600, 360 and 240. The tolerance of 1 leaves room for rounding in the single amounts.
    EXPECT_NEAR(wants, 360, 1);
    // Only the sum of the two savings entries is fixed; how the 240 is shared between them is left
    // open.
    const QJsonArray savings = r.object().value("savings").toArray();
    ASSERT_EQ(savings.size(), 2);
    EXPECT_NEAR(savings[0].toObject().value("amount").toDouble() + savings[1].toObject().value("amount").toDouble(), 240, 1);

    // The first and third bodies are valid JSON but not objects, and the second is not JSON at
    // all. All three must be refused with 400.
    for (const QByteArray& bad : {QByteArray("[1,2]"), QByteArray("not json"), QByteArray("\"42\"")})
        EXPECT_EQ(http->request("POST", "/functions/v1/budget-with-ai", bad).status, 400) << bad.toStdString();
}

TEST_F(BackendFunctionsTest, AgentStreamsAnAnswerFromTheCallersData) {
    if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
    const TestUser user = http->signUp("agent@example.com");
    const QJsonValue wallet = http->insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id");
    const QJsonValue food = http->insert("category", {{"title", "Food"}, {"type", "Expense"}, {"user_id", user.id}, {"wallet_id", wallet}}, user).value("id");
    // Both records fall in the month of the request's date, so the total the agent must report is
    // 4.5 + 12 = 16.50.
    for (double amount : {4.5, 12.0})
        http->insert("input", {{"item", "x"}, {"amount", amount}, {"date", "2024-05-10"}, {"category_id", food}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    const QJsonObject ask{{"message", "How much did I spend on food this month?"}, {"walletId", wallet}, {"walletIds", QJsonArray{wallet}},
                          {"currency", "USD"}, {"date", "2024-05-15"}};
    auto stream = http->openStream("/functions/v1/dovra-agent", QJsonDocument(ask).toJson(), user.token);
    // The text is examined only once the reply has finished, because the check on the closing
    // event needs the whole stream.
    ASSERT_TRUE(waitUntil([&] { return stream->reply->isFinished(); }, 20000));
    const QString text = QString::fromUtf8(stream->received);
    EXPECT_TRUE(text.startsWith("event: start\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("event: delta\ndata: {\"text\":"));
    EXPECT_TRUE(text.contains("16.50")) << text.toStdString();
    // Trimming removes the blank line that ends the last event before its text is compared.
    EXPECT_TRUE(text.trimmed().endsWith("event: done\ndata: {}"));

    // The answer comes in the reply language the user typed.
    QJsonObject inSpanish = ask;
    // The question itself stays in English, so a Spanish answer can only result from this field.
    inSpanish.insert("language", "Spanish");
    auto spanish = http->openStream("/functions/v1/dovra-agent", QJsonDocument(inSpanish).toJson(), user.token);
    ASSERT_TRUE(waitUntil([&] { return spanish->reply->isFinished(); }, 20000));
    QString answer;
    // Picks out the data lines that carry text, which leaves out the event lines and the closing
    // "{}". mid(6) cuts off "data: " so that the rest parses as JSON. The pieces are joined
    // because the sentence may arrive spread over several events.
    for (const QString& line : QString::fromUtf8(spanish->received).split('\n'))
        if (line.startsWith("data: {\"text\":"))
            answer += QJsonDocument::fromJson(line.mid(6).toUtf8()).object().value("text").toString();
    EXPECT_EQ(answer.trimmed(), "Gastaste 16.50 USD en food este mes.");

    // An empty token stands for a caller who has not signed in. The status is read from the
    // network reply, as this call returns a stream and not an HttpResult.
    auto anonymous = http->openStream("/functions/v1/dovra-agent", QJsonDocument(ask).toJson(), QString());
    ASSERT_TRUE(waitUntil([&] { return anonymous->reply->isFinished(); }, 20000));
    EXPECT_EQ(anonymous->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
}

TEST_F(BackendFunctionsTest, VoiceTranscribesKnownClipsForASignedInCallerAndRefusesOthers) {
    // The admin token has to be in the environment when the process starts, so the backend from
    // SetUp is stopped and started again.
    backend.stop();
    qputenv("DOVRA_BACKEND_ADMIN_TOKEN", "admin-secret");
    ASSERT_TRUE(backend.start());
    // Removed from the test program's own environment so that backends started by later tests do
    // not inherit it.
    qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
    http = std::make_unique<BackendHttp>(backend);
    // The bytes need not be real audio: the backend is told below which text belongs to them.
    const QByteArray clip("RIFF fake wave bytes");
    // The same registration is sent twice, and only the token differs: a wrong one gives 403, the
    // right one 204. The second check is fatal because the known clip below depends on it. The
    // clip travels as base64 since JSON cannot hold raw bytes.
    EXPECT_EQ(http->admin("POST", "/admin/v1/voice-clips", {{"audio_base64", QString::fromLatin1(clip.toBase64())}, {"text", "lunch 12"}}, "wrong").status, 403);
    ASSERT_EQ(http->admin("POST", "/admin/v1/voice-clips", {{"audio_base64", QString::fromLatin1(clip.toBase64())}, {"text", "lunch 12"}}, "admin-secret").status, 204);

    const TestUser user = http->signUp("voice@example.com");
    // Builds the multipart body by hand. Each part opens with "--" and the boundary, a blank line
    // divides its headers from its content, lines end in CRLF, and the last boundary has "--"
    // after it as well. The bytes passed in must not contain the boundary.
    const auto transcribe = [&](const QByteArray& bytes, const QString& token) {
        const QByteArray boundary = "dovraboundary";
        QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"language\"\r\n\r\nen\r\n--" + boundary +
                          "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"note.m4a\"\r\nContent-Type: audio/mp4\r\n\r\n" +
                          bytes + "\r\n--" + boundary + "--\r\n";
        return http->request("POST", "/functions/v1/voice-transcribe", body, token,
                             {{"Content-Type", "multipart/form-data; boundary=" + boundary}});
    };
    const HttpResult known = transcribe(clip, user.token);
    EXPECT_EQ(known.status, 200);
    EXPECT_EQ(known.object().value("text").toString(), "lunch 12");
    EXPECT_EQ(transcribe(clip, QString()).status, 401) << "the project key alone is not enough";
    // A signed-in caller with bytes that were never registered gets 422 and a message, distinct
    // from the 401 for a missing user.
    const HttpResult unknown = transcribe("something else", user.token);
    EXPECT_EQ(unknown.status, 422);
    EXPECT_FALSE(unknown.object().value("message").toString().isEmpty());
}
