#include <QFile>
#include <QThread>

#include "pending_chat_fixture.h"

namespace {

QString rowMessage(const ChatHistoryRow& row) { return row.data().value("message").toString(); }
QString rowRole(const ChatHistoryRow& row) { return row.data().value("role").toString(); }

}  // namespace

// A photo, a voice note and a typed text sent offline wait through a restart and go,
// oldest first and one at a time, once the internet is back: each into its own rows,
// once, and their files are gone.
TEST_F(PendingChatTest, QueuedPhotoVoiceAndTextReplayAfterARestartOldestFirstEachOnce) {
    goOnline(false);
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();

    runTask(queue().enqueueImage(receiptPng(), chat.sender()->pendingContextNow(), "Receipt.JPG", "combine", userId, walletId));
    QThread::msleep(5);
    const QByteArray voice("voice-note-bytes: lunch");
    registerVoiceClip(voice, "lunch 12");
    runTask(queue().enqueueVoice(voice, chat.sender()->pendingContextNow(), QStringLiteral("en"), "voice.m4a", userId, walletId));
    QThread::msleep(5);
    send("coffee 4.50");  // offline: queued by the page itself
    EXPECT_TRUE(chat.messageText().isEmpty());
    EXPECT_TRUE(chat.messageError().isEmpty());

    ASSERT_EQ(queue().items().size(), 3);
    EXPECT_EQ(queuedFiles().size(), 2);
    EXPECT_TRUE(queuedFiles().filter(".jpg").size() == 1) << queuedFiles().join(",").toStdString();
    // The page shows them at once, newest lowest: ids -1/-2 for the text.
    ASSERT_EQ(chat.pendingRows.size(), 6);
    EXPECT_EQ(chat.pendingRows[1].data().value("message").toString(), "coffee 4.50");
    EXPECT_EQ(chat.pendingRows[1].data().value("id").toInteger(), -2);
    EXPECT_EQ(chat.pendingRows[3].data().value("message").toString(), ChatStrings::pendingVoiceNote());
    EXPECT_EQ(chat.pendingRows[5].data().value("message").toString(), ChatStrings::pendingPhoto());
    EXPECT_EQ(chat.pendingRows[0].data().value("message").toString(), ChatStrings::pendingWaitingReply());
    EXPECT_TRUE(chatSince(lastChat).isEmpty()) << "nothing goes while offline";

    page.reset();
    restartQueue();
    ASSERT_EQ(queue().items().size(), 3);
    // The photo is parsed first: its reply is scripted (the parser stand-in reads text only).
    scriptParse(200, addReply("Logged your receipt", {{"Groceries", 23.5, "Food"}, {"Soap", 3, "Personal care"}}));
    goOnline(true);
    ASSERT_TRUE(waitUntil([&] { return queue().items().isEmpty() && !queue().isProcessing(); }, 30000));

    const QList<ChatHistoryRow> rows = chatSince(lastChat);
    QStringList roles;
    for (const ChatHistoryRow& r : rows) roles << rowRole(r);
    EXPECT_EQ(roles, (QStringList{"user", "assistant", "assistant", "user", "assistant", "user", "assistant"}));
    ASSERT_EQ(rows.size(), 7);
    const QString photoUrl = rowMessage(rows[0]);
    EXPECT_TRUE(photoUrl.startsWith(backend.baseUrl())) << photoUrl.toStdString();
    EXPECT_TRUE(photoUrl.endsWith(".jpg"));
    EXPECT_EQ(rowMessage(rows[1]), "Logged your receipt");
    EXPECT_TRUE(rows[2].data().value("message").isNull());
    EXPECT_EQ(rowMessage(rows[3]), "lunch 12");
    EXPECT_EQ(rowMessage(rows[5]), "coffee 4.50");

    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 4);
    EXPECT_EQ(inputs[0].data().value("item").toString(), "Groceries");
    EXPECT_EQ(inputs[0].data().value("message_in").toString(), photoUrl);
    EXPECT_TRUE(inputs[1].data().value("message_in").isNull());
    for (int i : {0, 1}) EXPECT_EQ(inputs[i].data().value("image_url").toString(), photoUrl);
    EXPECT_TRUE(inputs[2].data().value("is_audio").toBool());
    EXPECT_EQ(inputs[2].data().value("amount").toDouble(), 12);
    EXPECT_FALSE(inputs[3].data().value("is_audio").toBool());
    EXPECT_EQ(inputs[3].data().value("amount").toDouble(), 4.5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i < 2 ? 1 + i : i == 2 ? 4 : 6].data().value("transaction_id").toInteger(), inputs[i].id());
    EXPECT_TRUE(queuedFiles().isEmpty());
    EXPECT_FALSE(PreferencesStore::instance().containsKey("pending_chat_parse_progress"));
    EXPECT_EQ(savedInputModes(), (QStringList{"image", "image", "voice", "text"}));
}

// Five failed attempts make an item failed; it is tried again on the next reconnect and
// by hand, and another user's item is left alone meanwhile.
TEST_F(PendingChatTest, AFailingItemIsFailedAfterFiveAttemptsAndIsRetriedOnReconnectAndByHand) {
    goOnline(false);
    const qint64 lastInput = lastInputId();
    AddTransactionChatModeWidgetState& chat = openPage();
    runTask(queue().enqueueText("other user's taxi 9", chat.sender()->pendingContextNow(), "someone-else", walletId));
    send("bread 3");
    ASSERT_EQ(queue().items().size(), 2);
    EXPECT_EQ(queue().itemsForWallet(walletId).size(), 1) << "only the signed-in user's items are listed";

    BackendHttp http(backend);
    QJsonObject fault{{"path", kParsePath}, {"status", 500}, {"times", 6}};
    ASSERT_EQ(http.admin("POST", "/admin/v1/faults", fault, kAdminToken).status / 100, 2);
    goOnline(true);
    auto mine = [&] { return queue().itemsForWallet(walletId).value(0); };
    ASSERT_TRUE(waitUntil([&] { return mine().retryCount == 1 && !queue().isProcessing(); }, 10000));
    for (int attempt = 2; attempt <= 5; ++attempt) runTask(queue().processQueue());
    EXPECT_EQ(mine().retryCount, 5);
    EXPECT_EQ(mine().status, PendingStatus::failed);
    ASSERT_EQ(chat.pendingRows.size(), 2);
    EXPECT_EQ(chat.pendingRows[0].data().value("message").toString(), ChatStrings::pendingFailedReply());
    runTask(queue().processQueue());
    EXPECT_EQ(mine().retryCount, 5) << "a failed item waits for the internet to come back";

    goOnline(false);
    goOnline(true);
    ASSERT_TRUE(waitUntil([&] { return mine().retryCount == 6 && !queue().isProcessing(); }, 10000));
    EXPECT_EQ(mine().status, PendingStatus::failed);

    // By hand, now that the parser answers again.
    chat.retryPendingRow(-1);
    ASSERT_TRUE(waitUntil([&] { return queue().itemsForWallet(walletId).isEmpty() && !queue().isProcessing(); }, 10000));
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].data().value("item").toString().toLower(), "bread");

    ASSERT_EQ(queue().items().size(), 1);
    EXPECT_EQ(queue().items()[0].userId, "someone-else");
    EXPECT_EQ(queue().items()[0].retryCount, 0);
    EXPECT_EQ(queue().items()[0].status, PendingStatus::pending);

    // The account's deletion drops its items and files.
    queue().removeUserItems("someone-else");
    EXPECT_TRUE(queue().items().isEmpty());
}

TEST_F(PendingChatTest, ADiscardedItemLeavesWithItsFile) {
    goOnline(false);
    AddTransactionChatModeWidgetState& chat = openPage();
    runTask(queue().enqueueImage(receiptPng(), chat.sender()->pendingContextNow(), "r.png", "seperate", userId, walletId));
    ASSERT_EQ(queuedFiles().size(), 1);
    ASSERT_EQ(chat.pendingRows.size(), 2);
    chat.discardPendingRow(-2);
    EXPECT_TRUE(queue().items().isEmpty());
    EXPECT_TRUE(queuedFiles().isEmpty());
    EXPECT_TRUE(chat.pendingRows.isEmpty());
    restartQueue();
    EXPECT_TRUE(queue().items().isEmpty());
}

// An unreadable stored entry is set aside under its own key and the others load; a
// replay does nothing without internet, queue switch or signed-in user.
TEST_F(PendingChatTest, AnUnreadableEntryIsSetAsideAndTheRestLoads) {
    goOnline(false);
    PendingChatItem good;
    good.localId = "kept";
    good.userId = userId;
    good.walletId = walletId;
    good.createdAtMs = 1;
    good.content = "tea 2";
    good.status = PendingStatus::processing;
    const QString bad = R"({"localId":"broken","walletId":"not a number"})";
    PreferencesStore::instance().setString("pending_chat_parse_queue", "[" + good.toJsonText() + "," + bad + "]");
    restartQueue();
    ASSERT_EQ(queue().items().size(), 1);
    EXPECT_EQ(queue().items()[0].localId, "kept");
    EXPECT_EQ(queue().items()[0].status, PendingStatus::pending) << "a replay cut short starts over";
    QStringList setAside;
    for (const QString& key : PreferencesStore::instance().keys())
        if (key.startsWith("pending_chat_parse_queue_unreadable_")) setAside << key;
    ASSERT_EQ(setAside.size(), 1);
    EXPECT_EQ(PreferencesStore::instance().getString(setAside[0]).value_or(""), "[" + bad + "]");
    EXPECT_EQ(PreferencesStore::instance().getString("pending_chat_parse_queue")->count("localId"), 1);

    runTask(queue().processQueue());
    EXPECT_EQ(queue().items()[0].retryCount, 0) << "offline: no attempt";
}

TEST_F(PendingChatTest, AMessageThatCannotBeStoredStaysInTheFieldWithAnError) {
    goOnline(false);
    AddTransactionChatModeWidgetState& chat = openPage();
    // A file where the queue folder should be: a voice note cannot be saved.
    QFile blocker(PendingChatParseService::queueDirectoryPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_ANY_THROW(runTask(queue().enqueueVoice("bytes", chat.sender()->pendingContextNow(), std::nullopt, "v.m4a", userId,
                                                  walletId)));
    EXPECT_TRUE(queue().items().isEmpty());

    // A preferences file that cannot be written: the typed text is not lost.
    const QString unwritable = QDir(root()).filePath("blocked/prefs.json");
    QFile(QDir(root()).filePath("blocked")).open(QIODevice::WriteOnly);
    PreferencesStore::install(std::make_unique<PreferencesStore>(unwritable));
    restartQueue();
    send("milk 2");
    EXPECT_EQ(chat.messageText(), "milk 2");
    EXPECT_EQ(chat.messageError(), ChatStrings::notQueued());
    EXPECT_TRUE(queue().items().isEmpty());
    EXPECT_FALSE(chat.isSending());
}

// The queue takes over a typed message whose user row did not go in within its limit,
// and sends it at once while the internet is there.
TEST_F(PendingChatTest, ATypedMessageWhoseRowOutlivesItsLimitGoesThroughTheQueue) {
    AddTransactionChatModeWidgetState& chat =
        openPage([](AddTransactionChatModeWidgetState& p) { p.timings.rowInsertLimitMs = 300; });
    const qint64 lastInput = lastInputId();
    BackendHttp http(backend);
    ASSERT_EQ(http.admin("POST", "/admin/v1/faults",
                         QJsonObject{{"path", "/rest/v1/chat_history"}, {"delay_ms", 1200}, {"times", 1}}, kAdminToken)
                      .status / 100,
              2);
    send("lunch 12");
    EXPECT_TRUE(chat.messageText().isEmpty());
    EXPECT_TRUE(chat.messageError().isEmpty());
    EXPECT_FALSE(chat.isSending());
    ASSERT_TRUE(waitUntil([&] { return queue().items().isEmpty() && !queue().isProcessing(); }, 15000));
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].data().value("amount").toDouble(), 12);
}
