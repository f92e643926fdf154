#pragma once

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_exchange/chat_exchange.h"

// The add, edit and delete replies of a chat carried out through the send's exchange
// (ChatExchange::save), with what a saved entry sets off: the haptic, the home widgets'
// data and the island. A save that fails answers in the assistant row (the entry was
// not found, or the save failed); whether the last one failed is kept for the view.
class ChatEntryReplies : public QObject {
    Q_OBJECT

public:
    explicit ChatEntryReplies(QObject* parent = nullptr);

    // Shows the Uncategorised sheet for a saved row (the view's dialog context).
    TransactionActionService::UncategorisedSheet uncategorisedSheet;

    bool lastFailed() const { return lastFailed_; }
    // What the reply wrote; none after a failure.
    QCoro::Task<std::optional<ChatActionOutcome>> carryOut(ChatExchange& exchange, ChatExchange::Save save);

signals:
    void lastFailedChanged();

private:
    bool lastFailed_ = false;
};
