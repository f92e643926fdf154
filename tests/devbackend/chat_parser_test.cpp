/*
 * Starts a backend with demo data for each test, posts chat messages to its parsing endpoint and
 * checks the transactions and replies that come back. Most requests go through parseRequest, whose
 * fixed category lists are the source of the ids the tests expect; the first-entry test builds its
 * own lists. Scripted answers are queued through an admin call that needs the token given to the
 * backend at its start, and they take the parser's place until used up. The last test turns to the
 * demo user's seeded profile and personalities.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "app_pages/onboarding/on_boarding_add_text/first_entry_example.h"
#include "backend_http.h"
#include "component/category/category_suggestions/default_category_localization.h"

// The parser stand-in's choice of category for what the wallet's categories do not
// cover, the rules the user taught it, and replies scripted by a test.
class ChatParserTest : public ::testing::Test {
protected:
    static constexpr const char* kAdminToken = "parser-admin-token";

    void SetUp() override {
        // The token must be in the environment before the backend starts, since that is how it
        // gets there; the admin calls later present the same value.
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        ASSERT_TRUE(backend.start({"--seed", "demo"}));
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        http = std::make_unique<BackendHttp>(backend);
    }

    // Sends one message with a fixed wallet. A category is written as its name, its id and its
    // subcategories with their ids. Expenses and income each have their own catch-all: 15
    // "Uncategorised" and 21 "Sin clasificar", the same idea under a Spanish name.
    HttpResult parseRequest(const QString& content, const QJsonArray& rules = {}, const QString& language = {}) {
        QJsonObject body{
            {"date", "2024-05-15"},
            {"content", content},
            {"categoryListExpense", QJsonArray{"Food(id:12)(subcategory:Lunch (id:40), Coffee (id:41))",
                                               "Uncategorised(id:15)(subcategory:)", "Personal care(id:16)(subcategory:)"}},
            {"categoryListIncome", QJsonArray{"Salary(id:20)(subcategory:)", "Sin clasificar(id:21)(subcategory:)"}},
            {"categorisationRules", rules},
            {"currency", "USD"},
            {"chatHistory", QJsonArray{}},
        };
        // A null QString leaves the key out, while an empty one is sent as an empty string. The
        // reply test uses both to show that either counts as no language named.
        if (!language.isNull()) body.insert("language", language);
        return http->request("POST", "/functions/v1/add-transaction-current-v2", QJsonDocument(body).toJson());
    }
    // Looks at the first transaction alone. It gives -1 when the message produced none, and 0 when
    // the transaction has no integer category_id, so neither can be mistaken for a real id.
    qint64 categoryOf(const QString& content, const QJsonArray& rules = {}) {
        const QJsonArray t = parseRequest(content, rules).object().value("transactions").toArray();
        return t.isEmpty() ? -1 : t.first().toObject().value("category_id").toInteger();
    }

    // Declared before http, which is built from it: members are destroyed in reverse order, so the
    // client goes before the backend does.
    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
};

TEST_F(ChatParserTest, AnItemThatFitsNothingGoesUnderUncategorisedUnlessARuleSaysWhere) {
    // A rule reads "item should be category", in any letter case. The third entry does not have
    // that form; it travels with the others to show that it is skipped and does not spoil them.
    const QJsonArray rules{"Haircut should be Personal care", "bonus SHOULD BE Salary", "malformed rule"};
    struct Case {
        const char* message;
        QJsonArray rules;
        qint64 category;
    };
    // "haircut 15" has no rule and falls to 15, while "haircut 20" with the rules goes to 16. The
    // longer message shows that the item is also found inside a phrase. "coffee 4" expects Food's
    // 12, as category_id holds the category and not the subcategory Coffee, 41. "plant 9" matches
    // no rule and stays at 15.
    const Case cases[] = {
        {"haircut 15", {}, 15},
        {"haircut 20", rules, 16},
        {"a quick haircut and beard trim 25", rules, 16},
        {"coffee 4", rules, 12},
        {"received gift 50", {}, 21},  // the income type's own Uncategorised
        {"plant 9", rules, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(categoryOf(c.message, c.rules), c.category);
    }
}

// The first-run flow names its categories without subcategories ("Food(id:30)"), in the
// language the wallet was made in: the step's own example finds the food category.
TEST_F(ChatParserTest, TheFirstEntrysExampleFindsTheFoodCategoryInEveryLanguage) {
    CategoryDataStruct food;
    food.id = 1;
    food.title = QStringLiteral("Food & Drinks");
    food.type = QStringLiteral("Expense");
    for (const char* language : {"en", "es", "fr", "hi", "id", "ja", "ko", "vi", "zh_Hans", "zh_Hant"}) {
        SCOPED_TRACE(language);
        // The title is translated by the same function the app uses for its default categories, so
        // the parser meets the name a wallet in that language would really have.
        const QString title = defaultCategoryExpenseLocalization({food}, QString::fromLatin1(language)).first().title();
        const FFLocalizations l(FFLocalizations::createLocale(QString::fromLatin1(language)));
        // Built by hand because parseRequest always sends its own lists. No language is sent, so
        // the food category has to be found from the entry's text and the translated title alone.
        const QJsonObject body{{"date", "2024-05-15"},
                               {"content", FirstEntryExample::entry("USD", l)},
                               {"categoryListExpense", QJsonArray{"Uncategorised(id:15)", title + "(id:30)", "Transport(id:31)"}},
                               {"categoryListIncome", QJsonArray{"Uncategorised(id:16)"}},
                               {"currency", "USD"}};
        const HttpResult r = http->request("POST", "/functions/v1/add-transaction-current-v2", QJsonDocument(body).toJson());
        const QJsonArray t = r.object().value("transactions").toArray();
        // Fatal because first() below needs an element. It also ends the loop, so languages after
        // a failing one are not tried.
        ASSERT_EQ(t.size(), 1) << r.body.constData();
        EXPECT_EQ(t.first().toObject().value("category_id").toInteger(), 30) << title.toStdString();
        // The example for USD is worth 20 in every language; the language changes the words, not
        // the amount.
        EXPECT_EQ(t.first().toObject().value("amount").toDouble(), 20);
    }
}

// The reply comes in the language the user asked for, however they typed its name; with
// none named, the script of their message decides; English is the last resort.
TEST_F(ChatParserTest, FixedRepliesComeInTheRequestsLanguage) {
    struct Case {
        const char* content;
        const char* language;  // nullptr: the request has none
        const char* reply;
    };
    // A named language wins over the script of the message: "coffee 4" with "日本語" is answered in
    // Japanese. "コーヒー 4" with no language is answered in Japanese from its script, and "커피 4" with
    // an empty one in Korean. An unknown name such as "Klingon" ends in English. A message without
    // an amount gets a question back, and two entries get a reply that states their number.
    const Case cases[] = {
        {"coffee 4", "Spanish", "Entendido, lo he anotado."},
        {"coffee 4 and bread 2", "español", "Entendido, he anotado 2 transacciones."},
        {"coffee", "es_MX", "¿Cuánto fue? Dime también el importe, por ejemplo \"almuerzo 12\"."},
        {"coffee 4", "Hindi", "समझ गया, मैंने इसे दर्ज कर लिया।"},
        // As the reply-language step stores them.
        {"夕食2000", "日本語 (にほんご)", "了解しました。記録しました。"},
        {"coffee 4", "中文 (繁體)", "好的，已記下。"},
        {"coffee 4", "中文 (简体)", "好的，已记下。"},
        {"coffee 4", "हिंदी, हिन्दी", "समझ गया, मैंने इसे दर्ज कर लिया।"},
        {"coffee 4", "日本語", "了解しました。記録しました。"},
        {"コーヒー 4", nullptr, "了解しました。記録しました。"},
        {"커피 4", "", "알겠어요, 기록했어요."},
        {"delete that", "zh_Hant", "我應該刪除哪筆交易？"},
        {"how much did I spend?", "French", "Je regarde tes transactions."},
        {"coffee 4", "Klingon", "Got it, I've noted that."},
        {"coffee 4", nullptr, "Got it, I've noted that."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const HttpResult r = parseRequest(QString::fromUtf8(c.content), {},
                                          c.language ? QString::fromUtf8(c.language) : QString());
        ASSERT_EQ(r.status, 200) << r.body.constData();
        EXPECT_EQ(r.object().value("message").toString(), QString::fromUtf8(c.reply));
    }
}

// Entries as each language writes them: a comma between digits is the decimal point in
// the languages that write it so and a thousands group in the others, and the word
// "and" of the request's language separates entries as "and" always does.
TEST_F(ChatParserTest, EntriesAndAmountsAsTheRequestsLanguageWritesThem) {
    // The language comes first here, the other way round from the reply test's cases. As both are
    // plain strings, a swapped pair would still compile.
    struct Case {
        const char* language;
        const char* content;
        std::vector<double> amounts;
    };
    // In Spanish "1.234,50" gives 1234.5. A dot before three digits groups thousands, so "1.200"
    // is 1200, but before two digits it is a decimal point, so "4.50" is 4.5. In English "1,234"
    // is 1234, while "8,5" is 8.5. A comma followed by a space separates entries, so "cafe 4,50,
    // pan 2" gives 4.5 and 2.
    const Case cases[] = {
        {"Español", "cafe 4,50", {4.5}},
        {"español", "cafe 3,50 y almuerzo 12", {3.5, 12}},
        {"es", "alquiler 1.234,50 y luz 60", {1234.5, 60}},
        {"es", "pan 1.200", {1200}},
        {"es", "cafe 4.50", {4.5}},
        {"es_MX", "taxi 8, bus 2", {8, 2}},
        {"es", "cafe 4,50, pan 2", {4.5, 2}},
        {"Français", "café 4,50 et déjeuner 12", {4.5, 12}},
        {"Bahasa Indonesia", "kopi 4,50 dan makan siang 12", {4.5, 12}},
        {"Tiếng Việt", "cà phê 4,50 và ăn trưa 12", {4.5, 12}},
        {"English", "coffee 1,234", {1234}},
        {"English", "coffee 4.50 and lunch 12", {4.5, 12}},
        {"Hindi", "चाय 20 और खाना 150", {20, 150}},
        {"Hindi", "rent 1,200.50", {1200.5}},
        {"日本語", "コーヒー450円とランチ1200円", {450, 1200}},
        {"ja", "コーヒー 450 と ランチ 1200", {450, 1200}},
        {"ja", "友達とランチ 1200", {1200}},  // "with", not between entries
        {"한국어", "커피 4.5 그리고 점심 12", {4.5, 12}},
        {"中文 (简体)", "咖啡30和午餐50", {30, 50}},
        {"中文 (繁體)", "咖啡 30 和 午餐 50", {30, 50}},
        {"Spanish", "cafe 3 and pan 2", {3, 2}},
        // Written in Spanish while Dovra answers in English: the last one or two digits
        // after a comma are decimals, and "y" after an amount separates entries.
        {"English", "cafe 3,50 y almuerzo 12", {3.5, 12}},
        {"English", "taxi 8,5, bus 2", {8.5, 2}},
    };
    for (const Case& c : cases) {
        // The language is part of the trace because the same message appears under more than one
        // of them.
        SCOPED_TRACE(std::string(c.language) + ": " + c.content);
        const HttpResult r = parseRequest(QString::fromUtf8(c.content), {}, QString::fromUtf8(c.language));
        ASSERT_EQ(r.status, 200) << r.body.constData();
        std::vector<double> amounts;
        for (const QJsonValue& t : r.object().value("transactions").toArray()) amounts.push_back(t.toObject().value("amount").toDouble());
        // Compares number, order and value of the entries at once. Exact comparison works because
        // the amounts are whole or end in .5, which a double holds without rounding.
        EXPECT_EQ(amounts, c.amounts);
    }
    // The entries keep their own words: no "Y almuerzo", and a piece without an amount
    // joins the next one with the language's "and".
    const auto items = [&](const char* content) {
        QStringList out;
        for (const QJsonValue& t : parseRequest(QString::fromUtf8(content), {}, "es").object().value("transactions").toArray())
            out << t.toObject().value("item").toString();
        return out;
    };
    EXPECT_EQ(items("cafe 3,50 y almuerzo 12"), (QStringList{"Cafe", "Almuerzo"}));
    // "cafe" has no amount before the "y", so it is no entry of its own and stays joined to "pan",
    // which has one. In the line above, 3,50 comes before the "y" and the message splits in two.
    EXPECT_EQ(items("cafe y pan 3,20"), (QStringList{"Cafe y pan"}));
}

TEST_F(ChatParserTest, AScriptedFaultAnswersWithItsStatusAndBodyOnce) {
    const QJsonObject scripted{{"intent", "clarify"}, {"message", "scripted"}};
    // Queues one answer for the parser's path. The JSON object given as body has to come back
    // unchanged, which shows that the message was not parsed.
    HttpResult r = http->admin("POST", "/admin/v1/faults",
                               {{"path", "/functions/v1/add-transaction-current-v2"}, {"status", 200}, {"body", scripted}, {"times", 1}},
                               kAdminToken);
    ASSERT_EQ(r.status, 204) << r.body.constData();
    EXPECT_EQ(parseRequest("coffee 4").object(), scripted);
    // With times at 1 the second request reaches the parser again, recognised by its own intent.
    EXPECT_EQ(parseRequest("coffee 4").object().value("intent").toString(), "add_transaction") << "used up";

    // This path is a prefix of the endpoint's, so a fault can cover everything below it. A string
    // body is sent as it stands, under the given content type, as an HTML error page would be.
    r = http->admin("POST", "/admin/v1/faults",
                    {{"path", "/functions/v1/"}, {"status", 502}, {"body", "<html>down</html>"}, {"content_type", "text/html"}, {"times", 1}},
                    kAdminToken);
    ASSERT_EQ(r.status, 204);
    r = parseRequest("coffee 4");
    EXPECT_EQ(r.status, 502);
    EXPECT_EQ(r.body, "<html>down</html>");
    EXPECT_EQ(r.header("Content-Type"), "text/html");

    // A fault that sets a body without a status is rejected when it is queued, so it never gets to
    // answer a request.
    r = http->admin("POST", "/admin/v1/faults", {{"path", "/functions/v1/"}, {"body", "x"}}, kAdminToken);
    EXPECT_EQ(r.status, 400) << "a body needs a status";
}

TEST_F(ChatParserTest, PresetPersonalitiesAndTheDemoUsersChoice) {
    // This account exists because SetUp starts the backend with the demo seed.
    const HttpResult session = http->post("/auth/v1/token?grant_type=password",
                                          {{"email", "demo@dovra.local"}, {"password", "demo-password"}});
    ASSERT_EQ(session.status, 200) << session.body.constData();
    const TestUser demo = BackendHttp::userFrom(session.object());
    const QJsonArray personalities = http->get("/rest/v1/dovra_personality?order=id.asc", demo.token).array();
    ASSERT_EQ(personalities.size(), 5);
    // The query sorts by id, so the position gives the id: the first is 4 and the fifth is 8. The
    // size is asserted beforehand because the loop indexes into the array.
    for (int i = 0; i < 5; ++i) {
        const QJsonObject p = personalities[i].toObject();
        EXPECT_EQ(p.value("id").toInteger(), 4 + i);
        EXPECT_FALSE(p.value("mood").toString().isEmpty());
        EXPECT_FALSE(p.value("response_tone").toString().isEmpty());
    }
    // The view returns the profile together with the fields of the personality it refers to. The
    // demo user has 4, which is the first entry of the sorted list, so the two moods have to be
    // equal.
    const QJsonArray profile = http->get("/rest/v1/profile_with_dovra_personality?id=eq." + demo.id, demo.token).array();
    ASSERT_EQ(profile.size(), 1);
    EXPECT_EQ(profile[0].toObject().value("dovra_personality_id").toInteger(), 4);
    EXPECT_EQ(profile[0].toObject().value("mood").toString(), personalities[0].toObject().value("mood").toString());
}
