/*
 * Checks what a parsed reply leaves in the database when it is written without the chat page. An
 * addition stores its transactions and a chat card for each; another intent, or an addition with
 * no transactions, stores just the question and the answer. Transactions whose category is missing
 * or deleted go to the wallet's uncategorised one. The tests note the newest chat and input ids
 * first and then look at what came after them, so rows that were already there don't disturb the
 * counts.
 */
#include "chat_page_fixture.h"
#include "services/transaction_action/transaction_action_service.h"

// Writing replies parsed away from the chat page, against the real backend.
class MaterializePendingTest : public ChatPageTest {
protected:
    // The message is the same in every reply, so "Done!" in a stored row marks the assistant's
    // text.
    TransactionDataMultipleApiResponseStruct reply(const QString& intent, const QJsonArray& transactions) {
        return *TransactionDataMultipleApiResponseStruct::maybeFromMap(
            QJsonObject{{"intent", intent}, {"message", "Done!"}, {"transactions", transactions}});
    }
    // The category goes in as a plain number; the tests below pass 0 for a transaction that has
    // none.
    QJsonObject entry(const QString& item, double amount, qint64 category, const QString& type = "Expense") {
        return QJsonObject{{"item", item}, {"amount", amount}, {"type", type}, {"category_id", category},
                           {"date", "2025-04-03"}};
    }
    // Counts on chatHistory() ending with the newest row. With an empty history the 0 lets the
    // later "id > lastChat" filter take in every new row.
    qint64 lastChatId() {
        const auto rows = chatHistory();
        return rows.isEmpty() ? 0 : rows.last().id();
    }
    void materialize(const TransactionDataMultipleApiResponseStruct& r, const QString& text, qint64 wallet) {
        runTask(TransactionActionService::materializePending(r, text, wallet));
    }
};

TEST_F(MaterializePendingTest, AnAdditionWritesTheMessageEveryTransactionAndItsCard) {
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    materialize(reply("add_transaction", {entry("tea", -3, categoryIds.value("Food")),
                                          entry("bus", 2, categoryIds.value("Transport")),
                                          entry("soap", 4, categoryIds.value("Personal care"))}),
                "tea bus soap", walletId);
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 3);
    EXPECT_EQ(inputs[0].data().value("amount").toDouble(), 3) << "a negative amount is stored as its size";
    // The exchange is spread over the batch: the user's text is on the first row and absent from
    // the second, and the reply's text is on the last.
    EXPECT_EQ(inputs[0].data().value("message_in").toString(), "tea bus soap");
    EXPECT_TRUE(inputs[1].data().value("message_in").isNull());
    EXPECT_EQ(inputs[2].data().value("message_out").toString(), "Done!");
    QList<ChatHistoryRow> rows;
    for (const ChatHistoryRow& r : chatHistory())
        if (r.id() > lastChat) rows << r;
    // Four rows for three transactions: the user's text, then one card each. The first card
    // carries the reply's text and the second has none.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].data().value("message").toString(), "tea bus soap");
    EXPECT_EQ(rows[1].data().value("message").toString(), "Done!");
    EXPECT_TRUE(rows[2].data().value("message").isNull());
    // Row 0 is the user's text and has no transaction to compare, so card i pairs with input i -
    // 1: row 1 with tea, row 3 with soap.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(rows[i].data().value("transaction_id").toInteger(), inputs[i - 1].id());
        EXPECT_TRUE(rows[i].data().value("excluded_from_ai_context").toBool());
    }
}

TEST_F(MaterializePendingTest, AnyOtherIntentOnlyAnswers) {
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    const qint64 victim = inputRows().last().id();
    materialize(reply("delete_transaction", {}), "delete the last one", walletId);
    // The intent alone doesn't make an addition: with an empty list it leaves the same two chat
    // rows as the deletion and no input.
    materialize(reply("add_transaction", {}), "hmm", walletId);
    EXPECT_EQ(lastInputId(), lastInput);
    EXPECT_EQ(inputRows().last().id(), victim) << "nothing is deleted";
    QStringList written;
    for (const ChatHistoryRow& r : chatHistory())
        if (r.id() > lastChat) written << r.data().value("role").toString() + ":" + r.data().value("message").toString();
    EXPECT_EQ(written, (QStringList{"user:delete the last one", "assistant:Done!", "user:hmm", "assistant:Done!"}));
}

TEST_F(MaterializePendingTest, MissingAndDeletedCategoriesGoToUncategorised) {
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    // A wallet without any Uncategorised category: nothing is written.
    const qint64 bare = runTask(WalletTable().insert(QJsonObject{{"name", "Bare"}, {"user_id", userId}})).id();
    // A reply writes to both tables, so both are compared: the failed run must not leave the
    // user's message behind either.
    EXPECT_ANY_THROW(materialize(reply("add_transaction", {entry("x", 1, 0)}), "x 1", bare));
    EXPECT_EQ(lastInputId(), lastInput);
    EXPECT_EQ(lastChatId(), lastChat);

    insertCategory(walletId, "Uncategorised", "Expense");
    // The expected id comes from the service's own lookup, not from the insert above, so the test
    // holds whichever matching category that lookup picks.
    const std::optional<qint64> uncategorised =
        runTask(TransactionActionService::_uncategorisedCategoryId(walletId, "Expense"));
    ASSERT_TRUE(uncategorised);
    // Inserted and deleted again to get an id that no longer has a row. "pen" uses it while "gum"
    // has 0, so one reply covers both ways of lacking a category.
    const qint64 doomed = insertCategory(walletId, "Doomed", "Expense");
    runTask(CategoryTable().delete_([doomed](PostgrestQuery q) { return q.eq("id", doomed); }));
    materialize(reply("add_transaction", {entry("gum", 1, 0), entry("pen", 2, doomed)}), "gum pen", walletId);
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 2);
    for (const InputRow& r : inputs) EXPECT_EQ(r.data().value("category_id").toInteger(), *uncategorised);
}
