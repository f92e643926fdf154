/*
 * Maps a parsed reply's intent to the route the chat takes, by exact, case-sensitive comparison.
 * The three entry intents share one route, and an empty or unknown intent falls through to Answer.
 */
#include "services/transaction_action/chat_reply_route.h"

ChatReplyRoute chatReplyRoute(const QString& intent) {
    if (intent == u"add_transaction" || intent == u"edit_transaction" || intent == u"delete_transaction")
        return ChatReplyRoute::CarryOutEntry;
    if (intent == u"recurring_transaction") return ChatReplyRoute::OpenRecurring;
    if (intent == u"clarify") return ChatReplyRoute::Clarify;
    if (intent == u"analyze_transaction") return ChatReplyRoute::Analyse;
    if (intent == u"create_resource") return ChatReplyRoute::CreateResource;
    if (intent == u"move_fund") return ChatReplyRoute::MoveFund;
    return ChatReplyRoute::Answer;
}
