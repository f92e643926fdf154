#include "relayed_chat_fixture.h"

namespace {

QString rowRole(const ChatHistoryRow& row) { return row.data().value("role").toString(); }

}  // namespace

// The link drops right after each kind of replayed write has landed (the photo, the
// user's row, a transaction, its card), so its reply is lost and the request is sent
// again: each is stored once all the same, and the queue ends empty.
TEST_F(RelayedChatTest, ReplayedWritesWhoseRepliesAreLostAreStoredOnce) {
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    scriptParse(200, addReply("Logged your receipt", {{"Groceries", 23.5, "Food"}, {"Soap", 3, "Personal care"}}));

    relay->dropRepliesToRequestsContaining("POST /storage/v1/object/input-image/", 1);
    relay->dropRepliesToRequestsContaining(R"("role":"user","user_id")", 2);
    relay->dropRepliesToRequestsContaining("POST /rest/v1/input", 1);
    relay->dropRepliesToRequestsContaining(R"("is_transaction":true)", 1);
    runTask(queue().enqueueImage(receiptPng(), chat.sender()->pendingContextNow(), "receipt.jpg", "combine", userId, walletId));
    runTask(queue().enqueueText("coffee 4.50", chat.sender()->pendingContextNow(), userId, walletId));
    replayUntilSettled();
    ASSERT_TRUE(queueSettled());
    EXPECT_EQ(relay->droppedReplies(), 5) << "every reply planned to be lost was";

    const QList<ChatHistoryRow> rows = chatSince(lastChat);
    QStringList roles;
    for (const ChatHistoryRow& r : rows) roles << rowRole(r);
    EXPECT_EQ(roles, (QStringList{"user", "assistant", "assistant", "user", "assistant"}));
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 3);
    EXPECT_EQ(inputs[0].data().value("item").toString(), "Groceries");
    EXPECT_EQ(inputs[2].data().value("amount").toDouble(), 4.5);
    EXPECT_EQ(storedPhotos().size(), 1) << storedPhotos().join(",").toStdString();
}
