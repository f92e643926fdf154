/*
 * Builds the list model over two lists that the test itself owns, then checks row order, lookups
 * and change signals. The model holds no rows of its own, so edits to the lists reach it at once.
 * The view learns of them only through replaced(), which has to follow the edit.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "component/chat/chat_message_list/chat_message_list_rows.h"

namespace {

ChatHistoryWithInputViewRow chatRow(qint64 id, const char* message) {
    return ChatHistoryWithInputViewRow(QJsonObject{{"id", id}, {"role", "user"}, {"message", message}});
}

}  // namespace

// The list model reads the page's two lists as they stand, queued rows first, and tells
// the view to read them again when the page says they were rebuilt.
TEST(ChatMessageListRows, ServesQueuedThenChatRowsAndResetsOnReplace) {
    // The model reads these two lists in place, so they are declared before it and outlive it.
    QList<ChatHistoryWithInputViewRow> pending{chatRow(-2, "queued answer"), chatRow(-1, "queued")};
    QList<ChatHistoryWithInputViewRow> chat{chatRow(11, "newest"), chatRow(10, "older")};
    ChatMessageListRows model(pending, chat, [] { return TransactionLookups(); }, nullptr);

    ASSERT_EQ(model.rowCount(), 4);
    const QHash<int, QByteArray> roles = model.roleNames();
    EXPECT_EQ(roles.value(ChatMessageListRows::RowRole), "row");
    EXPECT_EQ(roles.value(ChatMessageListRows::RowIdRole), "rowId");
    EXPECT_EQ(model.data(model.index(0), ChatMessageListRows::RowIdRole).toLongLong(), -2);
    EXPECT_EQ(model.data(model.index(2), ChatMessageListRows::RowRole).toMap().value("message").toString(), "newest");
    EXPECT_FALSE(model.data(model.index(4), ChatMessageListRows::RowRole).isValid()) << "past the end";
    // Indexes run across both lists: the queued rows take 0 and 1, so id 10, second in the chat
    // list, is at 3.
    EXPECT_EQ(model.indexOfRow(10), 3);
    EXPECT_EQ(model.indexOfRow(99), -1);
    EXPECT_EQ(model.indexOfRow(QVariant()), -1);
    EXPECT_EQ(model.rowIdAt(1).toLongLong(), -1);
    EXPECT_FALSE(model.rowIdAt(7).isValid());

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &ChatMessageListRows::countChanged);
    QSignalSpy replaced(&model, &ChatMessageListRows::rowsReplaced);
    // The queue is now empty and the chat holds 12, 11 and 10, so the count drops from 4 to 3 and
    // id 12 comes first.
    pending.clear();
    chat.prepend(chatRow(12, "newer still"));
    model.replaced();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(model.indexOfRow(12), 0);
}
