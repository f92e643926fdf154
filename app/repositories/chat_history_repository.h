#pragma once

#include <optional>
#include <qcoro/qcorotask.h>

class RepositoryRegistry;

// The chat's messages: the backend table chat_history (not kept locally).
class ChatHistoryRepository {
public:
    explicit ChatHistoryRepository(RepositoryRegistry&) {}

    // Points the message at the wallet (none: no wallet). A missing id matches the
    // messages without one, never every message.
    QCoro::Task<void> updateWallet(std::optional<qint64> id, std::optional<qint64> walletId);
};
