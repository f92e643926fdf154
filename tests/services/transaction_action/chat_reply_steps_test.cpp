#include <gtest/gtest.h>

#include <QJsonObject>

#include "services/transaction_action/chat_agent_run.h"
#include "services/transaction_action/chat_reply_route.h"

TEST(ChatReplyRoute, EachIntentGoesItsOwnWay) {
    const struct {
        const char* intent;
        ChatReplyRoute route;
    } cases[] = {
        {"add_transaction", ChatReplyRoute::CarryOutEntry},  {"edit_transaction", ChatReplyRoute::CarryOutEntry},
        {"delete_transaction", ChatReplyRoute::CarryOutEntry}, {"recurring_transaction", ChatReplyRoute::OpenRecurring},
        {"clarify", ChatReplyRoute::Clarify},                 {"analyze_transaction", ChatReplyRoute::Analyse},
        {"create_resource", ChatReplyRoute::CreateResource},  {"move_fund", ChatReplyRoute::MoveFund},
        // Anything else, an empty intent or another spelling, is answered as it stands.
        {"", ChatReplyRoute::Answer},                         {"Add_Transaction", ChatReplyRoute::Answer},
        {"greeting", ChatReplyRoute::Answer},
    };
    for (const auto& c : cases) EXPECT_EQ(chatReplyRoute(QString::fromUtf8(c.intent)), c.route) << c.intent;
}

namespace {

ChatHistoryWithInputViewRow row(qint64 id, const char* role, const char* message, const char* createdAt) {
    return ChatHistoryWithInputViewRow(
        QJsonObject{{"id", id}, {"role", role}, {"message", message}, {"created_at", createdAt}});
}

QList<qint64> idsOf(const QList<ChatHistoryWithInputViewRow>& rows) {
    QList<qint64> ids;
    for (const auto& r : rows) ids << r.data().value("id").toInteger();
    return ids;
}

}  // namespace

// The agent reads the shown rows oldest first, without its own answer's row, the rows
// without text, and the question when it is the newest user row (it travels apart).
TEST(ChatAgentRun, PriorHistoryLeavesOutTheAnswerRowEmptyRowsAndTheQuestion) {
    // Newest first, as the page shows them.
    const QList<ChatHistoryWithInputViewRow> shown{
        row(6, "assistant", "", "2026-01-01T10:05:00"),
        row(5, "user", "  how much on food? ", "2026-01-01T10:04:00"),
        row(4, "assistant", "Logged", "2026-01-01T10:03:00"),
        row(3, "assistant", "   ", "2026-01-01T10:02:00"),
        row(2, "user", "coffee 4", "2026-01-01T10:01:00"),
        row(1, "assistant", "Hi", "2026-01-01T10:00:00"),
    };
    EXPECT_EQ(idsOf(agentPriorHistory(shown, 6, "how much on food?")), (QList<qint64>{1, 2, 4}));
    // Another question keeps the newest user row; no answer row keeps every row with text.
    EXPECT_EQ(idsOf(agentPriorHistory(shown, std::nullopt, "and on rent?")), (QList<qint64>{1, 2, 4, 5}));
    // The question matches only the newest row when that row is the user's.
    EXPECT_EQ(idsOf(agentPriorHistory(shown, 5, "Logged")), (QList<qint64>{1, 2, 4}));
    EXPECT_TRUE(agentPriorHistory({}, 1, "q").isEmpty());
}
