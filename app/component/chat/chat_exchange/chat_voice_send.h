#pragma once

#include <QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/api_requests/api_manager.h"
#include "component/chat/chat_exchange/chat_exchange.h"

class ChatSender;

// The voice note's road: a stopped recording transcribed (or queued while offline), and
// the transcript sent like a typed message through the send's exchange, in the wallet of
// the moment it was sent however long it is heard. Whatever happens, the bar is idle
// again at the end.
class ChatVoiceSend {
public:
    explicit ChatVoiceSend(ChatSender& sender) : sender_(sender) {}

    QCoro::Task<void> stopAndSend();

    // The transcription service's last answer.
    const std::optional<ApiCallResponse>& transcriptionResponse() const { return transcriptionResponse_; }

private:
    // The road's exchange lives in its caller, which ends it whatever happened.
    QCoro::Task<void> run(QPointer<ChatExchange>& exchange);
    QCoro::Task<void> queueNote();

    ChatSender& sender_;
    std::optional<ApiCallResponse> transcriptionResponse_;
    std::optional<ChatHistoryRow> assistantRow_;
};
