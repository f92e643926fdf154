#pragma once

#include <QString>
#include <exception>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_exchange/chat_exchange.h"

class ChatSender;

// The typed message's road: validated, taken from the field, queued while offline, else
// its two rows written under keys (so a request sent again stores once) and parsed by
// the send's exchange, and the reply dispatched. A message whose rows could not be
// written waits in the queue when a later attempt may succeed, else goes back into the
// field with the reason.
class ChatTypedSend {
public:
    explicit ChatTypedSend(ChatSender& sender) : sender_(sender) {}

    QCoro::Task<void> send(QString text, TransactionAction::InputSource source);

    // Empty text is refused with this.
    static std::optional<QString> validate(const QString& text);

private:
    // From the two chat rows to the dispatch.
    QCoro::Task<void> run(ChatExchange& exchange, TransactionAction::InputSource source);
    // `key` is the exchange's own, when its rows may have landed; queued with the
    // exchange's snapshot when there is one, else with this moment's.
    QCoro::Task<void> queue(QString text, QString key = {}, ChatExchange* exchange = nullptr);
    // `failure` none: out of time.
    QCoro::Task<void> keepUnsent(ChatExchange& exchange, QString message, QString key, std::exception_ptr failure);

    ChatSender& sender_;
};
