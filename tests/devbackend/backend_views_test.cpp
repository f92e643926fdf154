/*
 * Seeds tables through the backend's REST interface and checks the rows its views derive from
 * them. SetUp leaves two users sharing one wallet, and each test adds the records it needs with
 * insertId(), keeps the returned ids, and reads a view back through rows() as a chosen user.
 * Insert order matters twice over: later rows refer to ids of earlier ones, and several checks
 * sort by id and expect the row created first to come first.
 */
#include <gtest/gtest.h>

#include "backend_http.h"

// What the read-only views compute from the tables: members with their roles and
// names, goal and loan totals, challenge rankings, and chat rows with their
// transaction. Alice owns a wallet that Bob has joined through an invitation.
class BackendViewsTest : public TwoUserBackendTest {
protected:
    // A skip or fatal failure inside the base SetUp returns only from that function, so running()
    // is asked before the client is used. The profiles supply the names that views later show for
    // the two users, and each user writes their own.
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        if (!running()) return;
        http->insert("profile", {{"id", alice.id}, {"name", "Alice"}}, alice);
        http->insert("profile", {{"id", bob.id}, {"name", "Bob"}}, bob);
        // The wallet's currency and name come back in later checks as "EUR" and "Home".
        wallet = http->insert("wallet", {{"name", "Home"}, {"currency_code", "EUR"}, {"user_id", alice.id}}, alice)
                     .value("id").toInteger();
        const QString invite =
            http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}}, alice).value("id").toString();
        // Bob opens the invitation by its id before he adds himself as a member; the reply is not
        // looked at. The membership row is then written under Bob's own account, not Alice's, so
        // keep the order: invitation, reading, membership.
        http->get("/rest/v1/wallet_invites?id=eq." + invite, bob.token);
        http->insert("wallet_members",
                     {{"wallet_id", wallet}, {"user_id", bob.id}, {"role", "Member"}},
                     bob);
    }

    // Reads a table or view as the given user, so the result depends on who asks as well as on the
    // filter. Filters take the form column=eq.value and sorting order=column.asc. A status other
    // than 200 marks the test failed but does not stop it, so callers check the size before they
    // rely on single rows.
    QJsonArray rows(const QString& pathAndQuery, const TestUser& user) {
        const HttpResult r = http->get("/rest/v1/" + pathAndQuery, user.token);
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return r.array();
    }

    // For relations with numeric ids only: toInteger() gives 0 for an id sent as text. Invitations
    // and challenges have text ids, so they are inserted through http directly and read with
    // toString().
    qint64 insertId(const QString& relation, const QJsonObject& row, const TestUser& user) {
        return http->insert(relation, row, user).value("id").toInteger();
    }

    qint64 wallet = 0;
};

TEST_F(BackendViewsTest, WalletViewsListEveryMemberWithRoleNameAndCount) {
    const QString walletFilter = "?id=eq." + QString::number(wallet) + "&order=join_wallet_date.asc";
    // Owner and member must both see the full list, not just their own row.
    for (const TestUser* viewer : {&alice, &bob}) {
        const QJsonArray members = rows("wallet_with_members" + walletFilter, *viewer);
        ASSERT_EQ(members.size(), 2);
        // Looked up by name, so the order of the rows does not matter. A member missing from the
        // reply gives an empty role and fails the comparison.
        QMap<QString, QString> roleByName;
        for (const QJsonValue& m : members)
            roleByName.insert(m.toObject().value("member_name").toString(), m.toObject().value("member_role").toString());
        // SetUp writes a membership row for Bob alone, so Alice's Owner entry has to come from the
        // backend.
        EXPECT_EQ(roleByName.value("Alice"), "Owner");
        EXPECT_EQ(roleByName.value("Bob"), "Member");
    }
    // The filter narrows the rows to Bob's own membership, yet member_count must still count
    // everyone in the wallet: one row, count 2. Its user_id is the owner's, not Bob's.
    const QJsonArray bobsView = rows("wallet_view_with_members?member_user_id=eq." + bob.id, bob);
    ASSERT_EQ(bobsView.size(), 1);
    EXPECT_EQ(bobsView.first().toObject().value("member_count").toInteger(), 2);
    EXPECT_EQ(bobsView.first().toObject().value("user_id").toString(), alice.id);
}

TEST_F(BackendViewsTest, GoalsAndLoansCarryTheTotalsOfTheirRecords) {
    const qint64 goal = insertId("savings", {{"title", "Trip"}, {"user_id", alice.id}, {"currency_symbol", "€"}}, alice);
    // A deposit moved from the wallet: the goal's record and its wallet leg name each other.
    const qint64 leg = insertId("input", {{"item", "to Trip"}, {"amount", 50}, {"user_id", alice.id},
                                          {"wallet_id", wallet}, {"linking_savings_id", goal}}, alice);
    // The wallet leg is inserted first because its id is needed here. The leg names the goal
    // through linking_savings_id, while the goal's record uses savings_id, and that difference
    // decides which of the two counts towards the goal.
    const qint64 deposit = insertId("input", {{"item", "Trip"}, {"amount", 50}, {"user_id", alice.id},
                                              {"savings_id", goal}, {"linking_transfer_id", leg}}, alice);
    // A withdrawal is a negative amount, so the total is 50 - 20 = 30. If the wallet leg were
    // counted too, it would be 80.
    insertId("input", {{"item", "Trip"}, {"amount", -20}, {"user_id", alice.id}, {"savings_id", goal}}, alice);
    EXPECT_EQ(rows("savings_with_total?id=eq." + QString::number(goal), alice).first()["total_amount"].toDouble(), 30);
    // Sorting by amount, largest first, puts the deposit of 50 ahead of the -20, so first() is the
    // deposit.
    const QJsonArray records = rows("input_savings_view?savings_id=eq." + QString::number(goal) + "&order=amount.desc", alice);
    ASSERT_EQ(records.size(), 2) << "the wallet leg is not one of the goal's records";
    EXPECT_EQ(records.first()["id"].toInteger(), deposit);
    // No inserted row sets linking_wallet_id. The view has to follow linking_transfer_id to the
    // leg and take the wallet, and its name, from there.
    EXPECT_EQ(records.first()["linking_wallet_id"].toInteger(), wallet);
    EXPECT_EQ(records.first()["wallet_name"].toString(), "Home");
    EXPECT_EQ(records.first()["savings_currency_symbol"].toString(), "€");

    const qint64 loan = insertId("loan", {{"title", "To Sam"}, {"principal_amount", 100}, {"direction", "lent"},
                                          {"user_id", alice.id}, {"wallet_id", wallet}}, alice);
    // Kept as a string because the same row is read again after the repayments, to see its totals
    // change.
    const QString loanPath = "loan_with_total?id=eq." + QString::number(loan);
    EXPECT_EQ(rows(loanPath, alice).first()["remaining_principal"].toDouble(), 100);
    EXPECT_FALSE(rows(loanPath, alice).first()["completed"].toBool());
    // Two part payments, 60 + 40, bring the remaining principal from 100 to exactly 0, the point
    // at which the loan must count as completed.
    for (int amount : {60, 40}) insertId("input", {{"amount", amount}, {"user_id", alice.id}, {"loan_id", loan}}, alice);
    const QJsonObject repaid = rows(loanPath, alice).first().toObject();
    EXPECT_EQ(repaid["total_repaid"].toDouble(), 100);
    EXPECT_EQ(repaid["remaining_principal"].toDouble(), 0);
    EXPECT_TRUE(repaid["completed"].toBool());
    // The test never writes a completion time, so only its presence is checked, not its value.
    EXPECT_FALSE(repaid["completed_at"].toString().isEmpty());
    EXPECT_EQ(repaid["wallet_name"].toString(), "Home");
}

TEST_F(BackendViewsTest, ChallengeMembersSeeEachOthersTotalsAndNamesInJoinOrder) {
    const QJsonObject challenge =
        http->insert("challenge", {{"title", "No takeaway"}, {"achieve_amount", 200}, {"user_id", alice.id}}, alice);
    const QString id = challenge.value("id").toString();
    // Alice's side is put together by hand: first a savings row of type "challenge", then a
    // membership that points to it. Her total is drawn from the records on that savings row.
    const qint64 alicesSavings = insertId("savings", {{"type", "challenge"}, {"user_id", alice.id}}, alice);
    http->insert("challenge_members", {{"challenge_id", id}, {"user_id", alice.id}, {"savings_id", alicesSavings}}, alice);
    insertId("input", {{"amount", 15}, {"user_id", alice.id}, {"savings_id", alicesSavings}}, alice);
    // Bob joins by the invitation's function, which makes his savings row.
    const HttpResult joined = http->post("/rest/v1/rpc/join_challenge", {{"p_challenge_id", id}}, bob.token);
    // Fatal, because the next insert takes Bob's savings_id from this reply.
    ASSERT_EQ(joined.status, 200) << joined.body.constData();
    insertId("input", {{"amount", 40}, {"user_id", bob.id}, {"savings_id", joined.object().value("savings_id")}}, bob);
    // Sorted by total, so Bob with 40 comes before Alice with 15, although he joined later.
    const QJsonArray ranking = rows("challenge_members_savings_view?challenge_id=eq." + id + "&order=total_amount.desc", alice);
    ASSERT_EQ(ranking.size(), 2);
    EXPECT_EQ(ranking[0]["user_name"].toString(), "Bob");
    EXPECT_EQ(ranking[0]["total_amount"].toDouble(), 40);
    EXPECT_EQ(ranking[1]["total_amount"].toDouble(), 15);
    // The list of names follows the order of joining and not the ranking: Alice is first here even
    // in Bob's row.
    EXPECT_EQ(ranking[0]["challenge_member_names"].toArray(), (QJsonArray{"Alice", "Bob"}));
    EXPECT_EQ(ranking[0]["challenge_title"].toString(), "No takeaway");
    // Each member's own records, found by their savings row.
    const qint64 bobsSavings = ranking[0]["savings_id"].toInteger();
    // Alice's record of 15 belongs to another savings row, so just Bob's own record of 40 may
    // appear.
    EXPECT_EQ(rows("input_challenge_view?savings_id=eq." + QString::number(bobsSavings), bob).size(), 1);
}

TEST_F(BackendViewsTest, ChatRowsShowOnlyTransactionsTheCallerMaySee) {
    // Without a wallet this record is Alice's alone. The next one sits in the wallet that Bob has
    // joined, and that is the only difference that matters for what he may see.
    const qint64 secret = insertId("input", {{"item", "alice only"}, {"amount", 9}, {"user_id", alice.id}}, alice);
    const qint64 shared = insertId("input", {{"item", "groceries"}, {"amount", 30}, {"user_id", alice.id},
                                             {"wallet_id", wallet}}, alice);
    // Bob's chat rows name both transactions; only the one in the shared wallet joins in.
    for (qint64 transaction : {secret, shared})
        http->insert("chat_history", {{"message", "logged"}, {"user_id", bob.id}, {"transaction_id", transaction}}, bob);
    // The private record was created first and so has the lower id, which makes it chat[0] in this
    // order.
    const QJsonArray chat = rows("chat_history_with_input_view?order=transaction_id.asc", bob);
    // Both chat rows must stay: a transaction that Bob may not see empties the joined columns but
    // does not remove his own message.
    ASSERT_EQ(chat.size(), 2);
    EXPECT_TRUE(chat[0]["item"].isNull()) << "the private transaction stays hidden";
    EXPECT_EQ(chat[1]["item"].toString(), "groceries");
    EXPECT_EQ(chat[1]["amount"].toDouble(), 30);
}

TEST_F(BackendViewsTest, ChatRowsCarryTheNamesAndLinksOfTheirTransaction) {
    // The rows from here to the second wallet exist to be linked from a single entry. Each has a
    // title of its own, except that the debt and the second wallet are both called "Card".
    const qint64 food = insertId("category", {{"title", "Food"}, {"type", "Expense"}, {"user_id", alice.id},
                                              {"wallet_id", wallet}}, alice);
    const qint64 lunch = insertId("subcategory", {{"title", "Lunch"}, {"category_id", food}, {"user_id", alice.id},
                                                  {"wallet_id", wallet}}, alice);
    const qint64 goal = insertId("savings", {{"title", "Trip"}, {"type", "goal"}, {"user_id", alice.id}}, alice);
    const qint64 debt = insertId("debt", {{"title", "Card"}, {"user_id", alice.id}}, alice);
    const qint64 card = insertId("wallet", {{"name", "Card"}, {"currency_code", "USD"}, {"user_id", alice.id}}, alice);
    // Sets all the links at once, so one chat row can show each joined name. Source and
    // destination are different wallets, which would reveal a view that used one of them for both
    // names.
    const qint64 entry = insertId("input", {{"item", "noodles"}, {"amount", 12}, {"user_id", alice.id},
                                            {"wallet_id", wallet}, {"category_id", food}, {"subcategory_id", lunch},
                                            {"image_url", "http://127.0.0.1/p.jpg"}, {"original_amount", 2000},
                                            {"original_currency", "JPY"}, {"source_wallet_id", wallet},
                                            {"destination_wallet_id", card}, {"savings_id", goal}, {"debt_id", debt},
                                            {"linking_savings_id", goal}, {"linking_debt_id", debt}}, alice);
    // The chat row itself holds little more than the transaction's id; the titles and amounts
    // checked below have to come through that link.
    http->insert("chat_history", {{"role", "assistant"}, {"user_id", alice.id}, {"wallet_id", wallet},
                                  {"is_transaction", true}, {"transaction_id", entry}}, alice);
    const QJsonArray chat = rows("chat_history_with_input_view?transaction_id=eq." + QString::number(entry), alice);
    ASSERT_EQ(chat.size(), 1);
    const QJsonObject row = chat.first().toObject();
    EXPECT_EQ(row["user_id"].toString(), alice.id);
    EXPECT_EQ(row["category_title"].toString(), "Food");
    EXPECT_EQ(row["subcategory_id"].toInteger(), lunch);
    EXPECT_EQ(row["subcategory_title"].toString(), "Lunch");
    // Three currencies are in play: the entry's wallet is in EUR, the destination wallet in USD
    // and the original amount in JPY. This column must follow wallet_id and so give EUR.
    EXPECT_EQ(row["wallet_currency_code"].toString(), "EUR");
    EXPECT_EQ(row["image_url"].toString(), "http://127.0.0.1/p.jpg");
    EXPECT_EQ(row["original_amount"].toDouble(), 2000);
    EXPECT_EQ(row["original_currency"].toString(), "JPY");
    EXPECT_EQ(row["source_wallet_id"].toInteger(), wallet);
    EXPECT_EQ(row["destination_wallet_id"].toInteger(), card);
    EXPECT_EQ(row["source_wallet_name"].toString(), "Home");
    EXPECT_EQ(row["destination_wallet_name"].toString(), "Card");
    EXPECT_EQ(row["savings_title"].toString(), "Trip");
    EXPECT_EQ(row["savings_type"].toString(), "goal");
    EXPECT_EQ(row["debt_title"].toString(), "Card");
    // No challenge is linked, so only the presence of the column is checked; contains() is also
    // true for a key whose value is null.
    EXPECT_TRUE(row.contains("challenge_id"));
    EXPECT_EQ(row["linking_savings_id"].toInteger(), goal);
    EXPECT_EQ(row["linking_debt_id"].toInteger(), debt);
}

TEST_F(BackendViewsTest, TransactionRowsNameTheGoalOrDebtOfTheRecordAndOfTheWalletsLeg) {
    const qint64 goal = insertId("savings", {{"title", "Trip"}, {"type", "one-off"}, {"user_id", alice.id}}, alice);
    const qint64 debt = insertId("debt", {{"title", "Car loan"}, {"user_id", alice.id}}, alice);
    // links holds the columns that set one case apart from the next. A null expected text means
    // the column must be null in the reply.
    struct Case {
        const char* what;
        QJsonObject links;
        const char* savingsTitle;
        const char* savingsType;
        const char* debtTitle;
    };
    // A goal or debt can be reached in two ways: directly through savings_id or debt_id, or from a
    // wallet's entry through the linking_ columns. Both must yield the same title, and the columns
    // of the other kind must stay null.
    const QList<Case> cases{
        {"the goal's record", {{"savings_id", goal}}, "Trip", "one-off", nullptr},
        {"the wallet's leg of a deposit", {{"wallet_id", wallet}, {"linking_savings_id", goal}}, "Trip", "one-off", nullptr},
        {"the debt's record", {{"debt_id", debt}}, nullptr, nullptr, "Car loan"},
        {"the wallet's leg of a repayment", {{"wallet_id", wallet}, {"linking_debt_id", debt}}, nullptr, nullptr, "Car loan"},
    };
    for (const Case& c : cases) {
        QJsonObject entry{{"item", c.what}, {"amount", 25}, {"user_id", alice.id}};
        // Adds the case's links to the fields common to all cases. The wallet is among them only
        // for the two wallet legs.
        for (auto it = c.links.begin(); it != c.links.end(); ++it) entry.insert(it.key(), it.value());
        const qint64 id = insertId("input", entry, alice);
        const QJsonArray found = rows("input_view?id=eq." + QString::number(id), alice);
        ASSERT_EQ(found.size(), 1) << c.what;
        const QJsonObject row = found.first().toObject();
        // Null is tested apart from text because toString() turns null into an empty string and
        // would blur the two. A column missing from the reply fails as well, since it reads as
        // undefined and not as null.
        const auto expectText = [&](const char* column, const char* expected) {
            if (expected) EXPECT_EQ(row[column].toString(), expected) << c.what << ": " << column;
            else EXPECT_TRUE(row[column].isNull()) << c.what << ": " << column;
        };
        expectText("savings_title", c.savingsTitle);
        expectText("savings_type", c.savingsType);
        expectText("debt_title", c.debtTitle);
    }
}

TEST_F(BackendViewsTest, BudgetViewsCarryTheCategoryTypeAndEveryWallet) {
    const qint64 card = insertId("wallet", {{"name", "Card"}, {"currency_code", "EUR"}, {"user_id", alice.id}}, alice);
    // The two categories differ in type, Expense and Income, so category_type in the views shows
    // which budget's category was picked up.
    const qint64 food = insertId("category", {{"title", "Food"}, {"type", "Expense"}, {"user_id", alice.id},
                                              {"wallet_id", wallet}}, alice);
    const qint64 salary = insertId("category", {{"title", "Salary"}, {"type", "Income"}, {"user_id", alice.id},
                                                {"wallet_id", wallet}}, alice);
    // Linked to two wallets; and a goal with no wallet links, shown through its own wallet.
    const qint64 spending = insertId("budget", {{"title", "Food"}, {"amount", 100}, {"user_id", alice.id},
                                                {"wallet_id", wallet}}, alice);
    // This budget gets its category and both wallets through link rows. Its own wallet_id repeats
    // the first linked wallet, which must not lead to an extra row.
    insertId("budget_category_links", {{"budget_id", spending}, {"category_id", food}}, alice);
    insertId("budget_wallet_links", {{"budget_id", spending}, {"wallet_id", wallet}}, alice);
    insertId("budget_wallet_links", {{"budget_id", spending}, {"wallet_id", card}}, alice);
    // Here the category and the wallet stand on the budget row itself and no link rows are
    // written, so the views must fall back on those columns.
    const qint64 goal = insertId("budget", {{"title", "Pay"}, {"amount", 900}, {"user_id", alice.id},
                                            {"wallet_id", card}, {"category_id", salary}}, alice);

    // One row per budget, covered wallet and category: the budget over two wallets
    // shows for either of them.
    const QJsonArray flat = rows("budget_category_links_flat_view?order=budget_id.asc,wallet_id.asc", alice);
    // Two rows for the food budget, one per wallet, and one for the pay budget make 3. Sorted by
    // budget and then wallet, they are food in Home, food in Card and pay in Card.
    ASSERT_EQ(flat.size(), 3);
    EXPECT_EQ(flat[0]["wallet_id"].toInteger(), wallet);
    EXPECT_EQ(flat[1]["wallet_id"].toInteger(), card);
    EXPECT_EQ(flat[1]["wallet_name"].toString(), "Card");
    EXPECT_EQ(flat[1]["category_type"].toString(), "Expense");
    EXPECT_EQ(flat[2]["wallet_id"].toInteger(), card);
    EXPECT_EQ(flat[2]["category_type"].toString(), "Income");
    // Filtering by the second wallet keeps one row of each budget: the food budget through its
    // link, the pay budget through its own wallet_id.
    EXPECT_EQ(rows("budget_category_links_flat_view?wallet_id=eq." + QString::number(card), alice).size(), 2);

    // The same rows, none doubled.
    const QJsonArray multi = rows("budget_multi_wallet_flat_view?order=budget_id.asc,wallet_id.asc", alice);
    // Counting the food budget's own wallet_id in addition to its links would make this 4.
    ASSERT_EQ(multi.size(), 3);
    EXPECT_EQ(multi[0]["wallet_id"].toInteger(), wallet);
    EXPECT_EQ(multi[1]["wallet_id"].toInteger(), card);
    EXPECT_EQ(multi[1]["wallet_name"].toString(), "Card");
    EXPECT_EQ(multi[1]["currency_code"].toString(), "EUR");
    EXPECT_EQ(multi[1]["category_type"].toString(), "Expense");
    // The budget without link rows comes last, as it was created second, and takes its wallet and
    // category type from its own columns.
    EXPECT_EQ(multi[2]["budget_id"].toInteger(), goal);
    EXPECT_EQ(multi[2]["wallet_id"].toInteger(), card);
    EXPECT_EQ(multi[2]["category_type"].toString(), "Income");
    EXPECT_EQ(multi[2]["budget_title"].toString(), "Pay");
    // Each budget's categories once, whatever the wallets it covers.
    EXPECT_EQ(rows("budget_category_view?budget_id=eq." + QString::number(spending), alice).size(), 1);
}
