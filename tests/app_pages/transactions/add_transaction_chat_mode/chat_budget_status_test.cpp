/*
 * Checks the budget figures the chat page keeps for its category chips. Each test inserts wallets,
 * budgets and entries first and then opens the page, which reads them as it loads. The first test
 * also sends a message and waits for the same record to change, while the second covers a wallet
 * that has nothing to show.
 */
#include "chat_page_fixture.h"

// The budget chips of the chat: the record of the budget covering each category in the
// current wallet, counting every wallet of the budget.
class ChatBudgetStatusTest : public ChatPageTest {
protected:
    // Inserts as the signed-in user with the session's token and returns the new row's id, which
    // later rows link to. A reply without an id gives 0.
    qint64 insert(const QString& relation, const QJsonObject& row) {
        BackendHttp http(backend);
        return http.insert(relation, row, {userId, client->currentSession()->accessToken, {}}).value("id").toInteger();
    }
    void addEntry(qint64 wallet, qint64 category, double amount, const QDate& day) {
        insert("input", {{"item", "entry"}, {"amount", amount}, {"type", "Expense"}, {"user_id", userId},
                         {"wallet_id", wallet}, {"category_id", category},
                         {"date", QDateTime(day, QTime(9, 0)).toString("yyyy-MM-ddTHH:mm:ss")}});
    }
};

TEST_F(ChatBudgetStatusTest, ABudgetSharedByTwoWalletsCountsBothAndIsRecomputedAfterASend) {
    const qint64 food = categoryIds.value("Food");
    // The second wallet is tied to the budget only by its link row below; the budget's own
    // wallet_id names the first. Its entry therefore counts only if the links are followed.
    const qint64 card = insert("wallet", {{"name", "Card"}, {"currency_code", "USD"}, {"user_id", userId}});
    const qint64 budget = insert("budget", {{"title", "Eating"}, {"amount", 500}, {"recurrence", "monthly"},
                                            {"start_date", "2025-01-01T00:00:00"}, {"user_id", userId},
                                            {"wallet_id", walletId}});
    insert("budget_wallet_links", {{"budget_id", budget}, {"wallet_id", walletId}});
    insert("budget_wallet_links", {{"budget_id", budget}, {"wallet_id", card}});
    insert("budget_category_links", {{"budget_id", budget}, {"category_id", food}});
    const QDate today = QDate::currentDate();
    addEntry(walletId, food, 10, today);
    addEntry(card, food, 5, today);
    // none
    addEntry(card, food, 70, today.addMonths(-2));  // before the window read

    AddTransactionChatModeWidgetState& chat = openPage();
    ASSERT_TRUE(chat.budgetStatusLoaded());
    const std::optional<BudgetMultiCatInputStruct> record = chat.getBudgetStatusForCategory(food);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->budgetId(), budget);
    const double before = record->inputSum();
    EXPECT_FALSE(chat.budgetStatusText(food).isEmpty());
    EXPECT_TRUE(chat.budgetStatusText(categoryIds.value("Personal care")).isEmpty()) << "no budget covers it";
    // Both wallets' entries of this period count (the demo's own Food entries too).
    bool bothWallets = false;
    // none
    for (const InputViewRow& row : chat.budgetInputRows())
        if (row.data().value("wallet_id").toInteger() == card) bothWallets = true;
    EXPECT_TRUE(bothWallets);
    // At least 10 + 5; demo entries of the same period may add to it, so the sum is not compared
    // exactly.
    EXPECT_GE(before, 15);
    for (const InputViewRow& row : chat.budgetInputRows())
        EXPECT_NE(row.data().value("amount").toDouble(), 70) << "an entry before the window was read";

    // The new entry must raise the sum by exactly its amount, for example from 15 to 19.5. The
    // record is asked for again at each poll, as the one read above is a copy from before the
    // send, and a moment without a record just keeps the wait going. The small tolerance covers
    // floating-point sums.
    send("coffee 4.50");
    ASSERT_TRUE(waitUntil([&] {
        const auto now = chat.getBudgetStatusForCategory(food);
        return now && std::abs(now->inputSum() - before - 4.5) < 0.001;
    }, 10000));
}

TEST_F(ChatBudgetStatusTest, AWalletWithoutBudgetsHasNoChipsButIsLoaded) {
    const qint64 empty = insert("wallet", {{"name", "Empty"}, {"currency_code", "USD"}, {"user_id", userId}});
    // The wallet is chosen before the page opens, since the budgets are read for the current one.
    useWallet(empty, "Empty");
    AddTransactionChatModeWidgetState& chat = openPage();
    // Loaded with no record means there is no budget; without this flag it would look the same as
    // a read still under way.
    EXPECT_TRUE(chat.budgetStatusLoaded());
    EXPECT_FALSE(chat.getBudgetStatusForCategory(categoryIds.value("Food")));
}
