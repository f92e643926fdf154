/*
 * Runs the chat page's state object against a test backend and checks which chat rows it holds
 * when fetches are slow, overlap, time out or come in pages. Rows go straight into the chat table
 * for a wallet made per test; the page is then opened and left to settle before a fault slows the
 * history view. From there the tests drive the page through requestChatFetch, _onChatScroll,
 * _showChatRowNow or a send, and compare chatRows, localChatRows and displayRows. The timings
 * matter: limits, retry delays and fault delays are chosen so that one event falls clearly before
 * the next.
 */
#include <QThread>

#include "pending_chat_fixture.h"

namespace {

// Faults are set on this path, so the delay is aimed at the page's history reads and not at the
// rows a test inserts through ChatHistoryTable.
const QString kViewPath = QStringLiteral("/rest/v1/chat_history_with_input_view");

// Keeps the order of the rows, so comparing the result with a list checks the newest-first order
// as well as the content. A row without an id comes out as 0.
QList<qint64> idsOf(const QList<ChatHistoryWithInputViewRow>& rows) {
    QList<qint64> ids;
    for (const auto& r : rows) ids << r.data().value("id").toInteger();
    return ids;
}

}  // namespace

// How the chat page reads its conversation: a time limit with retries, the guard
// against older fetches, the overlay, the rows of queued messages, and paging.
class ChatHistoryTest : public PendingChatTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the wallet below is inserted for the userId it
        // leaves behind.
        PendingChatTest::SetUp();
        // A wallet of its own, so the rows are only the test's.
        chatWallet = runTask(WalletTable().insert(QJsonObject{{"name", "Chat"}, {"currency_code", "USD"}, {"user_id", userId}})).id();
        useWallet(chatWallet, "Chat");
    }

    // Rows one minute apart, oldest first; answers their ids.
    QList<qint64> addChatRows(int count, int firstMinute = 0) {
        QList<qint64> ids;
        for (int i = 0; i < count; ++i) {
            // Times are fixed, not taken from the clock, so the order is the same on each run:
            // addChatRows(3) gives 08:00, 08:01 and 08:02, and addChatRows(1, 10) gives one row at
            // 08:10, newer than those three.
            const QDateTime at = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC).addSecs(60 * (firstMinute + i));
            ids << runTask(ChatHistoryTable().insert(QJsonObject{{"wallet_id", chatWallet},
                                                                 {"user_id", userId},
                                                                 {"role", i % 2 ? "assistant" : "user"},
                                                                 {"message", QString("row %1").arg(firstMinute + i)},
                                                                 {"created_at", at.toString(Qt::ISODateWithMs)}}))
                       .id();
        }
        return ids;
    }

    // Slows the next requests for the view, up to the given number of times; later ones are
    // answered at normal speed.
    void delayView(int delayMs, int times) {
        BackendHttp http(backend);
        const QJsonObject fault{{"path", kViewPath}, {"delay_ms", delayMs}, {"times", times}};
        // Dividing by 100 accepts any 2xx answer, so 200 and 204 both give 2. A failed ASSERT
        // returns from this helper only, and the calling test runs on.
        ASSERT_EQ(http.admin("POST", "/admin/v1/faults", fault, kAdminToken).status / 100, 2);
    }
    // Takes off whatever is left of a fault whose count has not been used up.
    void clearFaults() {
        BackendHttp http(backend);
        http.admin("DELETE", "/admin/v1/faults", {}, kAdminToken);
    }

    // Opens the page with the given time limit and first retry delay, then waits until it is
    // quiet. It reports with EXPECT because the bare return inside ASSERT does not compile in a
    // function that returns a reference.
    AddTransactionChatModeWidgetState& openAndSettle(int limitMs = 5000, int retryBaseMs = 1000) {
        AddTransactionChatModeWidgetState& chat = openPage([&](AddTransactionChatModeWidgetState& p) {
            // The new wallet's entries are Uncategorised: nobody answers the sheet here.
            p.sender()->entries()->uncategorisedSheet = [](InputRow, QString) -> QCoro::Task<std::optional<CategoryDataStruct>> {
                co_return std::nullopt;
            };
            p.timings.chatFetchLimitMs = limitMs;
            p.timings.chatRetryBaseMs = retryBaseMs;
        });
        // Tests set their faults after this returns, so a fetch left over from opening must not be
        // there to use up a fault or be taken for the one under test. An empty overlay means that
        // no locally shown row still waits to be confirmed.
        EXPECT_TRUE(waitUntil([&] { return !chat.chatFetchInFlight() && chat.localChatRows().isEmpty(); }, 10000));
        return chat;
    }

    qint64 chatWallet = 0;
};

// The order of events rests on the numbers: the limit strikes at 600 ms, the delayed answer comes
// at about 1200 ms, and the retry would start at about 1600 ms. The late rows therefore arrive
// while the retry is still waiting.
TEST_F(ChatHistoryTest, AFetchSlowerThanTheLimitShowsTheLastRowsThenItsOwnLateRows) {
    const QList<qint64> first = addChatRows(3);
    AddTransactionChatModeWidgetState& chat = openAndSettle(600, 1000);
    ASSERT_EQ(idsOf(chat.chatRows).size(), 3);
    const qint64 newer = addChatRows(1, 10).first();

    delayView(1200, 1);
    chat.requestChatFetch();
    ASSERT_TRUE(waitUntil([&] { return chat.chatRetryPending(); }, 3000)) << "no fallback at the limit";
    EXPECT_EQ(idsOf(chat.chatRows).size(), 3) << "the last rows stay while the fetch is late";
    // Once the limit has passed, the fetch no longer counts as in flight, although its answer is
    // still on the way.
    EXPECT_FALSE(chat.chatFetchInFlight());
    ASSERT_TRUE(waitUntil([&] { return idsOf(chat.chatRows).contains(newer); }, 3000)) << "late rows not drawn";
    EXPECT_FALSE(chat.chatRetryPending()) << "the accepted late rows cancel the retry";
    EXPECT_EQ(chat.chatRetryAttempts(), 0);
    EXPECT_TRUE(idsOf(chat.chatRows).contains(first.first()));
}

TEST_F(ChatHistoryTest, FetchesThatKeepTimingOutAreRetriedThreeTimesThenWaitForAnOccasion) {
    addChatRows(2);
    AddTransactionChatModeWidgetState& chat = openAndSettle(200, 100);
    // The delay is far above the 200 ms limit, and 20 times is more than the first fetch and its
    // three retries need, so none of the four can succeed.
    delayView(3000, 20);
    chat.requestChatFetch();
    // Retries after 100, 200 and 400 ms, each timing out after 200 ms.
    ASSERT_TRUE(waitUntil([&] { return chat.chatRetryAttempts() == 3 && !chat.chatRetryPending() && !chat.chatFetchInFlight(); },
                          8000));
    QThread::msleep(50);
    // A condition that is never true spends the whole second. Had the doubling gone on, a fourth
    // retry would start 800 ms after the last timeout, so it would show up here. The wait still
    // ends before the first delayed answer, due 3000 ms after its request.
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(chat.chatRetryAttempts(), 3);
    EXPECT_FALSE(chat.chatRetryPending());
    EXPECT_EQ(idsOf(chat.chatRows).size(), 2) << "the last rows stayed shown";
    // A row the page shows itself starts the count afresh.
    QJsonObject row{{"wallet_id", chatWallet}, {"role", "user"}, {"message", "local"}};
    // The id is made up and nothing is inserted, so the reset of the count comes from showing the
    // row and not from a fetch.
    chat._showChatRowNow(424242, row);
    EXPECT_EQ(chat.chatRetryAttempts(), 0);
    clearFaults();
}

TEST_F(ChatHistoryTest, AnOlderFetchNeverReplacesANewerOne) {
    addChatRows(15);
    AddTransactionChatModeWidgetState& chat = openAndSettle();
    ASSERT_EQ(chat.chatRows.size(), 10);
    // The fault is spent on the first request after it, which must be the page of 10. Swapping the
    // two calls below would slow the page of 20 instead.
    delayView(1500, 1);
    chat.requestChatFetch();                 // page of 10, slow
    chat._onChatScroll(1000, 1000);          // page of 20, at once
    EXPECT_TRUE(chat.isLoadingMoreChats());
    ASSERT_TRUE(waitUntil([&] { return chat.chatRows.size() == 15; }, 3000));
    // 15 rows came back for a page of 20, and a page that is not full means the conversation has
    // no older rows.
    EXPECT_FALSE(chat.hasMoreChats());
    EXPECT_FALSE(chat.isLoadingMoreChats());
    waitUntil([] { return false; }, 2000);  // the slow page of 10 arrives meanwhile
    EXPECT_EQ(chat.chatRows.size(), 15) << "the older fetch replaced the newer";
}

// With 25 rows the page sizes run 10, 20, 30. The page of 20 is full, so more is expected; the
// page of 30 returns 25, which ends the paging.
TEST_F(ChatHistoryTest, PagesOfTenUntilTheConversationRunsOut) {
    addChatRows(25);
    AddTransactionChatModeWidgetState& chat = openAndSettle();
    EXPECT_EQ(chat.chatPageSize(), 10);
    chat._onChatScroll(100, 1000);  // far from the oldest end
    EXPECT_EQ(chat.chatPageSize(), 10);
    for (int expected : {20, 30}) {
        // Position 850 of 1000 is near enough to the oldest end to ask for more, while 100 was
        // not. The exact threshold between them is not pinned down here.
        chat._onChatScroll(850, 1000);
        EXPECT_EQ(chat.chatPageSize(), expected);
        // The next scroll is made only after this page has loaded, so each step of the loop asks
        // for one further page.
        ASSERT_TRUE(waitUntil([&] { return !chat.isLoadingMoreChats(); }, 5000));
        EXPECT_EQ(chat.chatRows.size(), std::min(expected, 25));
        EXPECT_EQ(chat.hasMoreChats(), expected < 30);
    }
    chat._onChatScroll(1000, 1000);
    EXPECT_EQ(chat.chatPageSize(), 30) << "no page asked for past the end";
}

// There are more than 10 stored rows, so the fetch returns a full page. That matters: a full page
// proves nothing about rows older than its oldest one, but a newer row that it lacks cannot be
// stored any more.
TEST_F(ChatHistoryTest, TheOverlayKeepsOnlyWhatAFetchHasNotConfirmed) {
    addChatRows(12);
    AddTransactionChatModeWidgetState& chat = openAndSettle();
    send("coffee 4.50");
    // The send's own rows were shown at once and are confirmed by the fetch after it.
    ASSERT_TRUE(waitUntil([&] { return chat.localChatRows().isEmpty() && !chat.chatFetchInFlight(); }, 10000));
    const QList<ChatHistoryRow> stored = chatHistory();
    EXPECT_TRUE(idsOf(chat.chatRows).contains(stored.last().id()));
    EXPECT_EQ(chat.chatRows.first().data().value("message").toString().isEmpty(), false);

    // Older than every row of a full page: it may lie beyond the page and stays.
    QJsonObject old{{"wallet_id", chatWallet}, {"role", "user"}, {"message", "ancient"},
                    {"created_at", "2020-01-01T00:00:00.000Z"}};
    chat._showChatRowNow(900001, old);
    // Newer, and not returned by the full page: it is gone.
    QJsonObject gone{{"wallet_id", chatWallet}, {"role", "user"}, {"message", "deleted elsewhere"},
                     {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    chat._showChatRowNow(900002, gone);
    EXPECT_EQ(chat.chatRows.first().data().value("id").toInteger(), 900002) << "shown at once, newest first";
    // The overlay is merged by time, not by the order of the calls: the row from 2020 was added
    // first and still stands last.
    EXPECT_EQ(chat.chatRows.last().data().value("id").toInteger(), 900001);
    chat.requestChatFetch();
    ASSERT_TRUE(waitUntil([&] { return !chat.chatFetchInFlight(); }, 5000));
    EXPECT_TRUE(chat.localChatRows().contains(900001));
    EXPECT_FALSE(chat.localChatRows().contains(900002));
    EXPECT_FALSE(idsOf(chat.chatRows).contains(900002));
}

TEST_F(ChatHistoryTest, QueuedMessagesStandBelowTheConversationWithNegativeIds) {
    const QList<qint64> fetched = addChatRows(2);
    AddTransactionChatModeWidgetState& chat = openAndSettle();
    goOnline(false);
    send("tea 2");
    // A queued reply is dated 1 ms after its message, so two messages queued within the same
    // millisecond could interleave. A gap of 3 ms keeps the first pair wholly older than the
    // second.
    QThread::msleep(3);
    send("cake 5");
    ASSERT_EQ(queue().items().size(), 2);
    QList<qint64> shown;
    for (const QVariant& row : chat.displayRows()) shown << row.toMap().value("id").toLongLong();
    // Numbering runs from the newest row down: -1 and -2 are the reply and message of "cake 5", -3
    // and -4 those of "tea 2". The fetched rows follow, newest first.
    EXPECT_EQ(shown, (QList<qint64>{-1, -2, -3, -4, fetched[1], fetched[0]}));
    const QVariantMap newestUser = chat.displayRows()[1].toMap();
    EXPECT_EQ(newestUser.value("message").toString(), "cake 5");
    EXPECT_EQ(newestUser.value("role").toString(), "user");
    const QVariantMap newestReply = chat.displayRows()[0].toMap();
    EXPECT_EQ(QDateTime::fromString(newestReply.value("created_at").toString(), Qt::ISODateWithMs).toMSecsSinceEpoch() -
                  QDateTime::fromString(newestUser.value("created_at").toString(), Qt::ISODateWithMs).toMSecsSinceEpoch(),
              1);
    // The queued rows never reach the parser's history.
    EXPECT_EQ(chat.sender()->pendingContextNow().chatHistoryJson.toArray().size(), 2);
}

// A wallet switched on the open page: the previous wallet's conversation goes at once,
// even while the new one's history is slow to come, and the new one's takes its place.
TEST_F(ChatHistoryTest, AWalletSwitchDropsThePreviousConversationAtOnce) {
    const QList<qint64> mine = addChatRows(3);
    const qint64 trip =
        runTask(WalletTable().insert(QJsonObject{{"name", "Trip"}, {"currency_code", "USD"}, {"user_id", userId}})).id();
    const qint64 tripRow = runTask(ChatHistoryTable().insert(
                                       QJsonObject{{"wallet_id", trip}, {"user_id", userId}, {"role", "user"}, {"message", "in trip"}}))
                               .id();
    // The 10 second limit is well above the 1500 ms delay set below, so the new wallet's fetch is
    // merely slow and does not time out into a retry.
    AddTransactionChatModeWidgetState& chat = openAndSettle(10000, 1000);
    ASSERT_EQ(idsOf(chat.chatRows), (QList<qint64>{mine[2], mine[1], mine[0]}));
    int redraws = 0;
    // Gathers the ids over all redraws, not just the last, so an old row that flashes up briefly
    // is caught even if the final list is right.
    QList<qint64> shownAtRedraw;
    QObject::connect(&chat, &AddTransactionChatModeWidgetState::chatRowsChanged, &chat, [&] {
        ++redraws;
        for (const QVariant& row : chat.displayRows()) shownAtRedraw << row.toMap().value("id").toLongLong();
    });

    delayView(1500, 1);
    FFAppState::instance().update([&] { useWallet(trip, "Trip"); });
    // Checked without waiting, so the rows have to be dropped during the update itself, before the
    // delayed fetch can answer.
    EXPECT_TRUE(chat.chatRows.isEmpty()) << "the previous wallet's rows are still drawn";
    ASSERT_TRUE(waitUntil([&] { return idsOf(chat.chatRows) == QList<qint64>{tripRow}; }, 10000));
    EXPECT_GT(redraws, 0);
    for (qint64 id : mine) EXPECT_FALSE(shownAtRedraw.contains(id)) << "row " << id << " drawn under the new wallet";
}

// A message is never queued without a wallet; one queued so by an older version is shown
// in the chat, failed at once, and a Retry from the chat sends it into that chat's wallet.
TEST_F(ChatHistoryTest, NoMessageIsQueuedWithoutAWalletAndAnOldWalletlessOneCanBeRetried) {
    addChatRows(1);  // no greeting
    // Kept by value, because the page it comes from is closed before the context is used again for
    // the stored item.
    const PendingChatContext context = openAndSettle().sender()->pendingContextNow();
    // The last argument is the wallet id, and 0 stands for no wallet.
    EXPECT_ANY_THROW(runTask(queue().enqueueText("lost 1", context, userId, 0)));
    EXPECT_ANY_THROW(runTask(queue().enqueueImage(receiptPng(), context, "r.png", "combine", userId, 0)));
    EXPECT_TRUE(queue().items().isEmpty());
    // A refused image must not leave its file behind, since no queue item would refer to it.
    EXPECT_TRUE(queuedFiles().isEmpty());
    page.reset();

    PendingChatItem old;
    old.localId = "walletless";
    old.userId = userId;
    old.createdAtMs = QDateTime::currentMSecsSinceEpoch();
    old.content = "taxi 9";
    old.snapshot = context;
    // Written to the store directly, as a list of one item, because enqueueText refuses such a
    // message. The restarted queue then reads it as if left by an earlier run.
    PreferencesStore::instance().setString("pending_chat_parse_queue", "[" + old.toJsonText() + "]");
    const qint64 lastInput = lastInputId();
    restartQueue();
    // value(0) yields a default item while the list is still empty, so the condition can be tested
    // before the queue has loaded.
    ASSERT_TRUE(waitUntil([&] { return queue().items().value(0).status == PendingStatus::failed; }, 10000));
    EXPECT_EQ(lastInputId(), lastInput) << "nothing is saved nowhere";
    AddTransactionChatModeWidgetState& chat = openAndSettle();
    ASSERT_EQ(chat.pendingRows.size(), 2);
    EXPECT_TRUE(chat.pendingRows[0].data().value("pending_failed").toBool()) << "offers Retry and Discard";
    EXPECT_EQ(chat.pendingRows[1].data().value("message").toString(), "taxi 9");

    // -1 is the id of the newest queued reply, the row that carries the failed mark. The item has
    // no wallet of its own, so the entry lands in the wallet of the open chat.
    chat.retryPendingRow(-1);
    ASSERT_TRUE(waitUntil([&] { return queue().items().isEmpty() && !queue().isProcessing(); }, 15000));
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].data().value("wallet_id").toInteger(), chatWallet);
    EXPECT_TRUE(chat.pendingRows.isEmpty());
}
