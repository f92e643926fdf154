#include <cmath>

#include "relayed_chat_fixture.h"

// The server goes away while the chat is open: a typed message is queued as an offline
// send is and shown waiting, the failed request makes the connection be probed again,
// and once the server is back the message is saved, once.
TEST_F(RelayedChatTest, AMessageSentWhileTheServerIsGoneWaitsAndIsSavedOnceItIsBack) {
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    ASSERT_TRUE(ConnectivityService::instance().isConnected());

    backend.kill();
    send("taxi 9");
    EXPECT_TRUE(chat.messageText().isEmpty());
    EXPECT_TRUE(chat.messageError().isEmpty());
    EXPECT_FALSE(chat.isSending());
    const QList<PendingChatItem> queued = queue().itemsForWallet(walletId);
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued[0].content.value_or(""), "taxi 9");
    ASSERT_EQ(chat.pendingRows.size(), 2);
    EXPECT_EQ(chat.pendingRows[1].data().value("message").toString(), "taxi 9");
    EXPECT_EQ(chat.pendingRows[0].data().value("message").toString(), ChatStrings::pendingWaitingReply());
    ASSERT_TRUE(waitUntil([] { return !ConnectivityService::instance().isConnected(); }, 10000))
        << "the failed request makes the connection be looked at again";

    restartBackend();
    ASSERT_TRUE(waitUntil([&] { return queueSettled(); }, 30000)) << "the service notices the server is back";
    EXPECT_TRUE(chat.pendingRows.isEmpty());
    int userRows = 0;
    for (const ChatHistoryRow& r : chatSince(lastChat))
        if (r.data().value("message").toString() == "taxi 9") ++userRows;
    EXPECT_EQ(userRows, 1);
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].data().value("amount").toDouble(), 9);
}

// The link drops each time the user's row has landed, so the send never hears back: the
// message waits in the queue under the row's key, and its replay takes up the stored row
// instead of writing it again.
TEST_F(RelayedChatTest, AMessageWhoseRowLandedUnheardIsQueuedAndItsRowTakenUp) {
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    relay->dropRepliesToRequestsContaining(R"("role":"user","user_id")", 3);
    send("bread 3");
    EXPECT_TRUE(chat.messageError().isEmpty());
    EXPECT_TRUE(chat.messageText().isEmpty());
    replayUntilSettled();
    ASSERT_TRUE(queueSettled());
    EXPECT_EQ(relay->droppedReplies(), 3);
    QStringList written;
    for (const ChatHistoryRow& r : chatSince(lastChat))
        written << r.data().value("role").toString() + ":" + r.data().value("message").toString();
    EXPECT_EQ(written.count("user:bread 3"), 1) << written.join(" | ").toStdString();
}

// The link drops once the waiting bubble's row has landed: the network sends the insert
// again, and the key keeps it to one row, which then carries the answer.
TEST_F(RelayedChatTest, AWaitingBubbleWhoseReplyIsLostIsStoredOnce) {
    // A conversation already, so the only bare assistant row written is the bubble.
    runTask(ChatHistoryTable().insert(QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "user"}, {"message", "hi"}}));
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    relay->dropRepliesToRequestsContaining(R"("role":"assistant","user_id")", 1);
    send("taxi 9");
    EXPECT_TRUE(chat.messageError().isEmpty());
    EXPECT_EQ(relay->droppedReplies(), 1);
    QStringList written;
    for (const ChatHistoryRow& r : chatSince(lastChat))
        written << r.data().value("role").toString() + ":" + r.data().value("message").toString();
    EXPECT_EQ(written.count("assistant:"), 0) << written.join(" | ").toStdString();
    EXPECT_EQ(written.count("user:taxi 9"), 1) << written.join(" | ").toStdString();
}

// The backend answers the user's row with a refusal: an answer, so nothing waits to be
// sent again. The send ends, says so and gives the text back, and nothing is written.
using ChatRefusedRowTest = PendingChatTest;

TEST_F(ChatRefusedRowTest, ARefusedUserRowEndsTheSendAndGivesTheTextBack) {
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    BackendHttp http(backend);
    for (int status : {400, 403, 500, 503}) {
        SCOPED_TRACE(status);
        const QJsonObject fault{{"path", "/rest/v1/chat_history"}, {"method", "POST"}, {"status", status}, {"times", 1}};
        ASSERT_EQ(http.admin("POST", "/admin/v1/faults", fault, kAdminToken).status, 204);
        send("soup 4");
        EXPECT_EQ(chat.messageText(), "soup 4");
        EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatStrings::transactionSaveFailed());
        EXPECT_FALSE(chat.isSending());
        EXPECT_TRUE(chat.sendingMessage().isEmpty());
        EXPECT_TRUE(queue().items().isEmpty()) << "a refusal is not queued";
        EXPECT_TRUE(chat.pendingRows.isEmpty());
        chat.setMessageText(QString());
    }
    // Nothing comes back later either.
    runTask(queue().processQueue());
    QStringList written;
    for (const ChatHistoryRow& r : chatSince(lastChat)) written << r.data().value("message").toString();
    EXPECT_FALSE(written.contains("soup 4")) << written.join(" | ").toStdString();
    EXPECT_TRUE(inputsCreatedSince(lastInput).isEmpty());
}

// Known to be offline before the message is typed, so no request of its own fails: the
// chat queues it at once, and the queue itself keeps looking for the server while it
// holds something, so the message goes once the server is back, with the chat still
// the only page open.
TEST_F(RelayedChatTest, AMessageQueuedOfflineGoesOnceTheServerIsBackWithNothingElseDone) {
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastInput = lastInputId();
    backend.kill();
    ASSERT_FALSE(runTask(ConnectivityService::instance().checkConnection()));
    ASSERT_TRUE(waitUntil([&] { return !chat.online(); }, 5000));

    send("bus 4");
    ASSERT_EQ(queue().itemsForWallet(walletId).size(), 1) << "queued without a request";
    restartBackend();
    ASSERT_TRUE(waitUntil([&] { return queueSettled(); }, 30000)) << "the queue noticed the server is back";
    ASSERT_TRUE(waitUntil([&] { return chat.pendingRows.isEmpty(); }, 5000));
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].data().value("amount").toDouble(), 4);
}

// The server is gone when the entry is typed: once it is back and the queued message has
// gone, the budget chips count the entry it saved.
TEST_F(RelayedChatTest, AnEntryQueuedWhileTheServerIsGoneCountsInItsBudgetOnceSaved) {
    const qint64 transport = categoryIds.value("Transport");
    AddTransactionChatModeWidgetState& chat = openPage();
    ASSERT_TRUE(chat.getBudgetStatusForCategory(transport)) << "the demo's budget covers Transport";
    const auto spent = [&] {
        const auto record = chat.getBudgetStatusForCategory(transport);
        return record ? record->inputSum() : -1.0;
    };
    const double spentBefore = spent();

    backend.kill();
    send("taxi 8");
    ASSERT_EQ(queue().itemsForWallet(walletId).size(), 1);
    // The server's return is what sends the message on.
    ASSERT_TRUE(waitUntil([] { return !ConnectivityService::instance().isConnected(); }, 10000));
    restartBackend();
    ASSERT_TRUE(waitUntil([&] { return queueSettled(); }, 30000)) << "the service notices the server is back";
    EXPECT_TRUE(waitUntil([&] { return std::abs(spent() - spentBefore - 8) < 0.001; }, 10000))
        << "spent " << spent() << ", before " << spentBefore;
}
