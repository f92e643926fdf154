/*
 * Drives the chat page's row selection and bulk delete directly through `page->selection()`, with
 * no taps on real widgets, and then reads the tables back to see what is left. The fixture's
 * helpers write a two-legged transfer and its chat cards straight to the tables, so a test that
 * needs them on the page must call `refreshChatRows()` before it looks in `page->chatRows`. Row
 * ids link the steps: a long press opens the selection with one id, taps add or remove others, and
 * `performBulkDelete` is handed the matching view rows. The last test stands apart and checks just
 * the wording of the confirmation text.
 */
#include "chat_page_fixture.h"
#include "component/transfer/add_transfer/transfer_legs.h"
#include "component/transfer/add_transfer/transfer_shape_writer.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_page_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

// Selecting chat rows and deleting them with their transactions, on the page state.
class ChatSelectionTest : public ChatPageTest {
protected:
    // Gives 0 when no wallet has the name, so callers must check for 0 before using the id.
    qint64 walletNamed(const QString& name) {
        for (const WalletRow& w : runTask(WalletTable().queryRows([](PostgrestQuery q) { return q; })))
            if (w.data().value("name").toString() == name) return w.id();
        return 0;
    }
    // A transfer of 20 from this wallet to the other: (outgoing leg, incoming leg).
    std::pair<qint64, qint64> writeTransfer(qint64 to) {
        TransferSaveInput in;
        in.mode = TransferMode::transfer;
        in.item = QStringLiteral("Savings top-up");
        in.date = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("T09:00:00");
        in.sent = 20;
        in.received = 20;
        in.from = walletId;
        in.to = to;
        const WrittenTransferShape pair =
            runTask(writeTransferShape(RepositoryRegistry::instance().input(), buildTransferShape(in)));
        // `second` is dereferenced unchecked, which relies on transfer mode producing an incoming
        // leg as well as the outgoing one.
        return {pair.first.id(), pair.second->id()};
    }
    // Writes the assistant's card for a transaction without going through a send; `transaction_id`
    // is what ties the row to its leg.
    qint64 insertCard(qint64 wallet, qint64 transactionId) {
        return runTask(ChatHistoryTable().insert(QJsonObject{{"wallet_id", wallet},
                                                             {"user_id", userId},
                                                             {"role", "assistant"},
                                                             {"is_transaction", true},
                                                             {"transaction_id", transactionId}}))
            .id();
    }
    bool chatRowExists(qint64 id) {
        for (const ChatHistoryRow& r : chatHistory())
            if (r.id() == id) return true;
        return false;
    }
    bool inputExists(qint64 id) {
        for (const InputRow& r : inputRows())
            if (r.id() == id) return true;
        return false;
    }
};

TEST_F(ChatSelectionTest, LongPressTapAndCloseFollowTheSelectionRules) {
    openPage();
    // The haptic counter is a singleton, so counts left by earlier code would break the exact
    // count of 1 expected below.
    HapticFeedback::instance().resetCounts();
    page->selection()->handleChatLongPress(-1);
    EXPECT_FALSE(page->selection()->isSelectionMode()) << "a queued row cannot start a selection";
    EXPECT_FALSE(page->selection()->handleChatTap(5)) << "outside selection a tap does nothing";

    page->selection()->handleChatLongPress(5);
    EXPECT_TRUE(page->selection()->isSelectionMode());
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Medium), 1);
    page->selection()->handleChatLongPress(6);
    EXPECT_EQ(page->selection()->selectedChatIds(), (QList<qint64>{5})) << "a long press while selecting does nothing";
    EXPECT_TRUE(page->selection()->handleChatTap(-3));
    EXPECT_EQ(page->selection()->selectedChatIds(), (QList<qint64>{5})) << "a queued row is never selected";
    // From {5}, tapping 7 gives {5, 7} and tapping 5 again leaves {7}; the next tap on 7 empties
    // the list.
    page->selection()->handleChatTap(7);
    page->selection()->handleChatTap(5);
    EXPECT_EQ(page->selection()->selectedChatIds(), (QList<qint64>{7}));
    page->selection()->handleChatTap(7);
    EXPECT_FALSE(page->selection()->isSelectionMode()) << "deselecting the last row ends the selection";

    // Leaves the mode with two rows, 8 and 9, still selected, so the list must be cleared by the
    // toggle and not by deselecting.
    page->selection()->handleChatLongPress(8);
    page->selection()->handleChatTap(9);
    page->selection()->toggleSelectionMode();
    EXPECT_FALSE(page->selection()->isSelectionMode());
    EXPECT_TRUE(page->selection()->selectedChatIds().isEmpty());
}

TEST_F(ChatSelectionTest, DeletingATransferCardDeletesBothLegsAndEveryRowOfThem) {
    const qint64 other = walletNamed("Euro wallet");
    ASSERT_NE(other, 0);
    const auto [out, in] = writeTransfer(other);
    const qint64 outCard = insertCard(walletId, out);
    // This card belongs to the other wallet and is never passed to the delete, so it can go only
    // by way of the transfer's link between its legs.
    const qint64 inCard = insertCard(other, in);
    const qint64 unrelated = runTask(ChatHistoryTable().insert(
                                         QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "user"}, {"message", "hi"}}))
                                 .id();
    openPage();
    refreshChatRows();
    page->selection()->handleChatLongPress(outCard);

    QList<ChatHistoryWithInputViewRow> selected;
    for (const ChatHistoryWithInputViewRow& r : page->chatRows)
        if (r.id() == outCard) selected << r;
    // Stops here if the page didn't load the card; otherwise an empty list would be passed to the
    // delete.
    ASSERT_EQ(selected.size(), 1);
    runTask(page->selection()->performBulkDelete(selected));

    EXPECT_FALSE(inputExists(out));
    EXPECT_FALSE(inputExists(in)) << "the other leg goes too";
    EXPECT_FALSE(chatRowExists(outCard));
    EXPECT_FALSE(chatRowExists(inCard)) << "the other leg's card in its own wallet";
    EXPECT_TRUE(chatRowExists(unrelated));
    EXPECT_FALSE(page->selection()->isSelectionMode());
}

TEST_F(ChatSelectionTest, AFailedDeleteKeepsTheSelectionAndSaysSo) {
    openPage();
    send("coffee 4.50");
    refreshChatRows();
    QList<ChatHistoryWithInputViewRow> cards;
    // Keeps just the rows tied to a transaction, which leaves out the typed message itself.
    for (const ChatHistoryWithInputViewRow& r : page->chatRows)
        if (r.transactionId()) cards << r;
    ASSERT_EQ(cards.size(), 1);
    page->selection()->handleChatLongPress(*cards.first().id());
    // Stopped only after the card is loaded and selected, so the delete is the step that fails.
    backend.stop();

    runTask(page->selection()->performBulkDelete(cards));

    EXPECT_TRUE(page->selection()->isSelectionMode());
    EXPECT_EQ(page->selection()->selectedChatIds().size(), 1);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatPageStrings::deleteFailed());
}

TEST_F(ChatSelectionTest, TheDeleteTextsCountMessagesAndTransactions) {
    struct Case {
        const char* lang;
        int messages;
        int transactions;
        const char* text;
    };
    // With 0 transactions the text drops that part entirely, and each count picks its own singular
    // or plural: 2 and 1 in French give "2 messages et 1 transaction".
    const Case cases[] = {
        {"en", 1, 0, "This will delete 1 message. This action cannot be undone."},
        {"en", 3, 2, "This will delete 3 messages and 2 transactions. This action cannot be undone."},
        {"es", 1, 1, "Esto eliminará 1 mensaje y 1 transacción. Esta acción no se puede deshacer."},
        {"fr", 2, 1, "Cela supprimera 2 messages et 1 transaction. Cette action est irréversible."},
        {"ja", 2, 1, "2件のメッセージと1件の取引を削除します。この操作は取り消せません。"},
    };
    for (const Case& c : cases) {
        // The language is passed in explicitly, so the result doesn't depend on the app's current
        // one.
        const FFLocalizations l(FFLocalizations::createLocale(QString::fromLatin1(c.lang)));
        EXPECT_EQ(ChatPageStrings::deleteMessagesDescription(c.messages, c.transactions, l), QString::fromUtf8(c.text));
    }
}
