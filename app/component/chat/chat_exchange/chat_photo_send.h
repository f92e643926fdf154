#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_exchange/chat_exchange.h"
#include "kivo/util/selected_file.h"

class ChatSender;

// The receipt's road: a picked receipt uploaded (or queued while offline), read by the
// parser from its address through the send's exchange, in the wallet of the moment it
// was sent, and the reply dispatched. It leaves a typed send's state alone: only its own
// row is answered.
class ChatPhotoSend {
public:
    explicit ChatPhotoSend(ChatSender& sender) : sender_(sender) {}

    QCoro::Task<void> send();

    // The placeholder of the receipt being read.
    const std::optional<ChatHistoryRow>& assistantRow() const { return assistantRow_; }
    // "seperate" (one transaction per receipt line) or "combine", as the parser spells it.
    static QString imageRuleMode();

private:
    // The road's exchange lives in its caller, which ends it whatever happened.
    QCoro::Task<void> run(QList<SelectedFile> files, QPointer<ChatExchange>& exchange);

    ChatSender& sender_;
    std::optional<ChatHistoryRow> assistantRow_;
};
