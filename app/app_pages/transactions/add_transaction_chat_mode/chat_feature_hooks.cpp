/*
 * Keeps one shared set of hooks, built on first use; reset overwrites it in place, so references
 * from instance stay valid.
 */
#include "app_pages/transactions/add_transaction_chat_mode/chat_feature_hooks.h"

namespace {
ChatFeatureHooks& slot() {
    static ChatFeatureHooks hooks;
    return hooks;
}
}  // namespace

ChatFeatureHooks& ChatFeatureHooks::instance() { return slot(); }

void ChatFeatureHooks::reset() { slot() = ChatFeatureHooks{}; }
