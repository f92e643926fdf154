/*
 * Checks over HTTP who may change categories, what deleting one takes along, and what the views,
 * the icon storage and the demo data hold. The fixture builds one wallet of Alice's with Bob as a
 * member, plus a category and a subcategory, whose ids the tests share. Writes are judged by their
 * status and then by reading the rows again, since a refused or empty answer alone does not show
 * that the data stayed the same. The last test needs other data, so it runs a backend of its own.
 */
#include <gtest/gtest.h>

#include "backend_http.h"

// Categories on the backend: only the wallet's owner writes them, a delete takes with
// it what the app's dialogs say it does, the views list what the category pages read,
// and the icon buckets hold the built-in icons.
namespace {

class CategoryRulesTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        if (!running()) return;
        wallet = insertId("wallet", {{"name", "Home"}, {"user_id", alice.id}}, alice);
        // Bob joins in steps that build on one another: Alice creates an invite, Bob reads it by
        // its id, and Bob adds himself as a Member. Later tests rely on him being able to read the
        // wallet without owning it.
        const QString invite =
            http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}}, alice).value("id").toString();
        http->get("/rest/v1/wallet_invites?id=eq." + invite, bob.token);
        http->insert("wallet_members", {{"wallet_id", wallet}, {"user_id", bob.id}, {"role", "Member"}}, bob);
        food = insertId("category", {{"title", "Food"}, {"type", "Expense"}, {"user_id", alice.id}, {"wallet_id", wallet}},
                        alice);
        // The subcategory refers to the category's id, so the category has to be inserted first.
        coffee = insertId("subcategory", {{"title", "Coffee"}, {"category_id", food}, {"wallet_id", wallet},
                                          {"user_id", alice.id}}, alice);
    }

    // An answer without an id gives 0.
    qint64 insertId(const QString& relation, const QJsonObject& row, const TestUser& user) {
        return http->insert(relation, row, user).value("id").toInteger();
    }
    // A user left out, or one without a token, means Alice. A status other than 200 fails the test
    // but still returns, so the caller's own checks run as well.
    QJsonArray rows(const QString& pathAndQuery, const TestUser& user = {}) {
        const HttpResult r = http->get("/rest/v1/" + pathAndQuery, (user.token.isEmpty() ? alice : user).token);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return r.array();
    }
    // Expects both the HTTP status and 42501, PostgreSQL's code for insufficient privilege. The
    // label tells the calls apart in a failure message.
    static void expectRefused(const HttpResult& r, const char* what) {
        EXPECT_EQ(r.status, 403) << what << ": " << r.body.constData();
        EXPECT_EQ(r.object().value("code").toString(), "42501") << what;
    }

    qint64 wallet = 0, food = 0, coffee = 0;
};

TEST_F(CategoryRulesTest, OnlyTheWalletsOwnerWritesItsCategoriesAndSubcategories) {
    const QString foodPath = "/rest/v1/category?id=eq." + QString::number(food);
    const QString coffeePath = "/rest/v1/subcategory?id=eq." + QString::number(coffee);
    // Bob puts his own id into the row, so the refusal comes from the wallet not being his and not
    // from a false user_id.
    expectRefused(http->post("/rest/v1/category", {{"title", "Mine"}, {"type", "Expense"}, {"user_id", bob.id},
                                                   {"wallet_id", wallet}}, bob.token), "member insert");
    expectRefused(http->patch(foodPath, {{"title", "Eaten"}}, bob.token), "member rename");
    expectRefused(http->remove(foodPath, bob.token), "member delete");
    expectRefused(http->post("/rest/v1/subcategory", {{"title", "Tea"}, {"category_id", food}, {"wallet_id", wallet},
                                                      {"user_id", bob.id}}, bob.token), "member subcategory insert");
    expectRefused(http->patch(coffeePath, {{"title", "Tea"}}, bob.token), "member subcategory rename");
    expectRefused(http->remove(coffeePath, bob.token), "member subcategory delete");

    // Nothing changed, and the member still reads them.
    EXPECT_EQ(rows("category?wallet_id=eq." + QString::number(wallet), bob).size(), 1);
    EXPECT_EQ(rows("category?id=eq." + QString::number(food), bob).first().toObject().value("title"), "Food");
    EXPECT_EQ(rows("subcategory?id=eq." + QString::number(coffee), bob).first().toObject().value("title"), "Coffee");

    // The owner sends the same kinds of request to the same paths and succeeds, which shows that
    // the refusals above depend on the user. The delete comes last because the rename needs the
    // row.
    EXPECT_EQ(http->patch(foodPath, {{"title", "Meals"}}, alice.token).status, 200);
    EXPECT_EQ(http->patch(coffeePath, {{"title", "Espresso"}}, alice.token).status, 200);
    EXPECT_EQ(http->remove(coffeePath, alice.token).status, 200);
    EXPECT_TRUE(rows("subcategory?id=eq." + QString::number(coffee)).isEmpty());
}

TEST_F(CategoryRulesTest, ACategoryTakesItsTransactionsSubcategoriesDefinitionsAndLinks) {
    // One row of each kind that can point at the category: a transaction with the category alone,
    // one that also names the subcategory, a recurring definition, and a budget with its link.
    const qint64 plain = insertId("input", {{"item", "Bread"}, {"amount", 2}, {"category_id", food}, {"wallet_id", wallet},
                                            {"user_id", alice.id}}, alice);
    const qint64 sub = insertId("input", {{"item", "Latte"}, {"amount", 4}, {"category_id", food},
                                          {"subcategory_id", coffee}, {"wallet_id", wallet}, {"user_id", alice.id}}, alice);
    const qint64 recurring = insertId("recurring_transactions", {{"category_id", food}, {"subcategory_id", coffee},
                                                                 {"wallet_id", wallet}, {"user_id", alice.id}}, alice);
    const qint64 budget = insertId("budget", {{"title", "Eating"}, {"category_id", food}, {"wallet_id", wallet},
                                              {"user_id", alice.id}}, alice);
    insertId("budget_category_links", {{"budget_id", budget}, {"category_id", food}}, alice);
    // A second category with its own transaction is the control: a delete that reached too far
    // would take it too.
    const qint64 other = insertId("category", {{"title", "Rent"}, {"type", "Expense"}, {"user_id", alice.id},
                                               {"wallet_id", wallet}}, alice);
    const qint64 kept = insertId("input", {{"item", "June"}, {"amount", 900}, {"category_id", other},
                                           {"wallet_id", wallet}, {"user_id", alice.id}}, alice);

    const HttpResult deleted = http->remove("/rest/v1/category?id=eq." + QString::number(food), alice.token);
    ASSERT_EQ(deleted.status, 200) << deleted.body.constData();

    // The in filter asks for both transactions at once, so one empty answer covers the two.
    EXPECT_TRUE(rows("input?id=in.(" + QString::number(plain) + "," + QString::number(sub) + ")").isEmpty());
    EXPECT_TRUE(rows("subcategory?category_id=eq." + QString::number(food)).isEmpty());
    EXPECT_TRUE(rows("recurring_transactions?id=eq." + QString::number(recurring)).isEmpty());
    EXPECT_TRUE(rows("budget_category_links?budget_id=eq." + QString::number(budget)).isEmpty());
    // The budget is treated differently from its link: the link row goes, while the budget stays
    // with its category cleared.
    const QJsonArray budgets = rows("budget?id=eq." + QString::number(budget));
    ASSERT_EQ(budgets.size(), 1) << "the budget keeps its row";
    // isNull() is false for a key that is absent, so the column has to be present and null.
    EXPECT_TRUE(budgets.first().toObject().value("category_id").isNull());
    EXPECT_EQ(rows("input?id=eq." + QString::number(kept)).size(), 1) << "other categories keep theirs";
}

TEST_F(CategoryRulesTest, ASubcategoryTakesItsTransactionsAndDefinitionsKeepTheirCategory) {
    // The two transactions share the category and differ in the subcategory. Only Latte names it,
    // so only Latte may go.
    const qint64 latte = insertId("input", {{"item", "Latte"}, {"amount", 4}, {"category_id", food},
                                            {"subcategory_id", coffee}, {"wallet_id", wallet}, {"user_id", alice.id}}, alice);
    const qint64 bread = insertId("input", {{"item", "Bread"}, {"amount", 2}, {"category_id", food}, {"wallet_id", wallet},
                                            {"user_id", alice.id}}, alice);
    // The definition names both the category and the subcategory, so the test can see that just
    // one of the two references is cleared.
    const qint64 recurring = insertId("recurring_transactions", {{"category_id", food}, {"subcategory_id", coffee},
                                                                 {"wallet_id", wallet}, {"user_id", alice.id}}, alice);

    // The subcategory is deleted directly here; its category stays, unlike in the test before.
    ASSERT_EQ(http->remove("/rest/v1/subcategory?id=eq." + QString::number(coffee), alice.token).status, 200);

    EXPECT_TRUE(rows("input?id=eq." + QString::number(latte)).isEmpty());
    EXPECT_EQ(rows("input?id=eq." + QString::number(bread)).size(), 1);
    const QJsonObject definition = rows("recurring_transactions?id=eq." + QString::number(recurring)).first().toObject();
    EXPECT_EQ(definition.value("category_id").toInteger(), food);
    EXPECT_TRUE(definition.value("subcategory_id").isNull());
}

TEST_F(CategoryRulesTest, TheViewsListWhatTheCategoryPagesRead) {
    // This category gets an icon and no subcategory, so the view has to build its row from the
    // category alone.
    const qint64 bare = insertId("category", {{"title", "Gifts"}, {"type", "Income"}, {"user_id", alice.id},
                                              {"wallet_id", wallet},
                                              {"icon_image_url", "http://x/storage/v1/object/public/a.png"}}, alice);
    // Read as Bob, so the view is also shown to be open to members.
    const QJsonArray none = rows("subcategory_view?category_id=eq." + QString::number(bare), bob);
    ASSERT_EQ(none.size(), 1) << "one row for a category without subcategories";
    EXPECT_TRUE(none.first().toObject().value("subcategory_id").isNull());
    EXPECT_EQ(none.first().toObject().value("category_title"), "Gifts");
    EXPECT_EQ(none.first().toObject().value("category_icon"), "http://x/storage/v1/object/public/a.png");

    // Food has one subcategory and gives one row, with no extra empty row beside it.
    const QJsonArray some = rows("subcategory_view?category_id=eq." + QString::number(food));
    ASSERT_EQ(some.size(), 1);
    EXPECT_EQ(some.first().toObject().value("subcategory_id").toInteger(), coffee);
    EXPECT_EQ(some.first().toObject().value("category_title"), "Food");

    const QJsonArray categories = rows("category_view?wallet_id=eq." + QString::number(wallet) + "&order=created_at.asc");
    // The category from SetUp and the one added above.
    ASSERT_EQ(categories.size(), 2);
    EXPECT_FALSE(categories.first().toObject().value("created_at").toString().isEmpty());
}

TEST_F(CategoryRulesTest, TheIconBucketsHoldTheBuiltInIconsReadOnly) {
    // The paths are percent-encoded: %20 is a space and %26 an ampersand, which belong to the
    // folder and bucket names.
    for (const char* path : {"/storage/v1/object/public/category-icon-current/Food%20%26%20Drinks/burger.png",
                             "/storage/v1/object/public/category-icon-current/General%20Misc/unknown.png",
                             "/storage/v1/object/public/Category%20Icon%20New/bank%20(1).png"}) {
        // No token is passed, so the public path has to answer without a session.
        const HttpResult icon = http->request("GET", path);
        EXPECT_EQ(icon.status, 200) << path;
        EXPECT_EQ(icon.header("Content-Type"), "image/png") << path;
        // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P,
        // as that is no hex digit.
        EXPECT_TRUE(icon.body.startsWith("\x89PNG")) << path;
    }
    // A name that is not among the icons in an existing folder is a 404, not a placeholder image.
    EXPECT_EQ(http->request("GET", "/storage/v1/object/public/category-icon-current/Food%20%26%20Drinks/pizza.png").status,
              404);
    // Alice is signed in, so the 403 comes from the bucket being closed to uploads and not from a
    // missing session.
    const HttpResult upload = http->request("POST", "/storage/v1/object/Category%20Icon%20New/mine.png", "x", alice.token);
    EXPECT_EQ(upload.status, 403);
}

TEST_F(CategoryRulesTest, CategorisationRulesAreTheirOwnersAlone) {
    const qint64 rule = insertId("categorisation_rule", {{"user_id", alice.id}, {"rules", "Coffee should be Food"}}, alice);
    const QString path = "/rest/v1/categorisation_rule?id=eq." + QString::number(rule);
    // Bob signs the request while the row names Alice as its owner.
    expectRefused(http->post("/rest/v1/categorisation_rule", {{"user_id", alice.id}, {"rules", "Tea should be Food"}},
                             bob.token),
                  "a rule in another user's name");
    EXPECT_TRUE(rows("categorisation_rule", bob).isEmpty());
    // Bob's change and delete match no row he can see, so they come back as empty lists and not as
    // the 42501 that category writes give. The read at the end shows that Alice's rule kept its
    // text.
    EXPECT_TRUE(http->patch(path, {{"rules", "Coffee should be Bills"}}, bob.token).array().isEmpty());
    EXPECT_TRUE(http->remove(path, bob.token).array().isEmpty());
    const QJsonArray kept = rows("categorisation_rule?id=eq." + QString::number(rule));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().toObject().value("rules").toString(), "Coffee should be Food");
}

// The demo user's second wallet has categories and subcategories of its own to copy,
// and the Uncategorised pair every wallet has.
TEST(DemoSeedCategories, TheSecondWalletHasCategoriesAndSubcategories) {
    // The seed is chosen by an argument at start, so this test cannot use the fixture's backend.
    // It signs in with the seeded account instead of signing up.
    BackendProcess backend;
    ASSERT_TRUE(backend.start({"--seed", "demo"})) << backend.output().toStdString();
    BackendHttp http(backend);
    const HttpResult signIn = http.post("/auth/v1/token?grant_type=password",
                                        {{"email", "demo@dovra.local"}, {"password", "demo-password"}});
    ASSERT_EQ(signIn.status, 200) << signIn.body.constData();
    const TestUser demo = BackendHttp::userFrom(signIn.object());
    // The wallet is found by name, since the test does not know which ids the seed handed out.
    const QJsonArray card = http.get("/rest/v1/wallet?name=eq.Card", demo.token).array();
    ASSERT_EQ(card.size(), 1);
    const QString cardId = QString::number(card.first().toObject().value("id").toInteger());
    // Each entry joins title and type, because the two Uncategorised categories differ only in the
    // type. The query sorts by id, so the order of the list is part of the check.
    QStringList titles;
    for (const QJsonValue& c : http.get("/rest/v1/category?wallet_id=eq." + cardId + "&order=id", demo.token).array())
        titles << c.toObject().value("title").toString() + " " + c.toObject().value("type").toString();
    EXPECT_EQ(titles, (QStringList{"Fuel Expense", "Dining Expense", "Subscriptions Expense", "Cashback Income",
                                   "Uncategorised Expense", "Uncategorised Income"}));
    // Counted over the whole wallet, not for each category.
    EXPECT_EQ(http.get("/rest/v1/subcategory?wallet_id=eq." + cardId, demo.token).array().size(), 5);
}

}  // namespace
