#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_exchange/chat_agent_answers.h"
#include "component/chat/chat_exchange/chat_entry_replies.h"
#include "component/chat/chat_exchange/chat_exchange.h"
#include "component/chat/chat_exchange/chat_offline_queue.h"
#include "component/chat/chat_exchange/chat_photo_send.h"
#include "component/chat/chat_exchange/chat_reply_dispatch.h"
#include "component/chat/chat_exchange/chat_send_host.h"
#include "component/chat/chat_exchange/chat_steering_replies.h"
#include "component/chat/chat_exchange/chat_typed_send.h"
#include "component/chat/chat_exchange/chat_voice_send.h"
#include "component/chat/chat_input/chat_picture_pick_state.h"
#include "component/chat/chat_input/chat_timings.h"
#include "component/chat/chat_input/chat_voice_recording_state.h"

// The chat page's send pipeline: every send, typed, spoken or pictured, is one
// ChatExchange over a snapshot of its moment, run on its road (ChatTypedSend,
// ChatVoiceSend, ChatPhotoSend) and ended by the reply's dispatch (ChatReplyDispatch)
// into entries (ChatEntryReplies), the agent's answers (ChatAgentAnswers) and the
// replies that steer the app (ChatSteeringReplies); offline, messages wait in the queue
// (ChatOfflineQueue). It keeps whether a send is in flight and reports what the view
// shows through signals; it reads the view only through its host.
class ChatSender : public QObject {
    Q_OBJECT

public:
    // `voice` and `picture` are the input bar's states the voice and photo roads drive.
    ChatSender(ChatSendHost host, const ChatTimings& timings, ChatVoiceRecordingState* voice,
               ChatPicturePickState* picture, QObject* parent = nullptr);
    ~ChatSender() override;

    // A typed, voice or greeting send, or an agent run, is in flight.
    bool isSending() const { return sendInFlight_ || agent_->runsInFlight() > 0; }
    // A typed or voice send (or the greeting) is in flight, agent runs aside.
    bool isSendInFlight() const { return sendInFlight_; }
    // The message of the send in flight.
    QString sendingMessage() const { return sendingMessage_.value_or(QString()); }
    // The typed send's placeholder, once it stands.
    const std::optional<ChatHistoryRow>& assistantRow() const { return assistantRow_; }

    ChatEntryReplies* entries() const { return entries_; }
    ChatAgentAnswers* agent() const { return agent_; }
    ChatSteeringReplies* steering() const { return steering_; }
    ChatOfflineQueue* queue() const { return queue_; }
    ChatVoiceSend* voiceSend() const { return voiceSend_.get(); }
    ChatPhotoSend* photoSend() const { return photoSend_.get(); }

    // The roads: the typed message (validated; `source` is where it came from), the
    // stopped voice note, the receipt picked.
    QCoro::Task<void> sendTyped(QString text, TransactionAction::InputSource source);
    QCoro::Task<void> stopAndSendVoice();
    QCoro::Task<void> sendPhoto();
    // The greeting of a chat with no row yet.
    QCoro::Task<void> postGreetingIfEmpty();

    // The analysis agent's answer to the question into the assistant row (none: shown
    // and stored nowhere); `exchange` is the send's (none: a snapshot of this moment).
    QCoro::Task<void> analyse(std::optional<qint64> assistantRowId, std::optional<QString> question,
                              ChatExchange* exchange = nullptr);

    // ---- What the roads share ----
    // The view cannot reach the backend, and the queue would take the message.
    bool shouldQueueOffline() const;
    bool isOffline() const { return host_.offline(); }
    // The history for the parser: the rows shown, oldest first.
    QJsonArray parserHistory() const;
    // The request a message queued at this moment keeps.
    PendingChatContext pendingContextNow() const;
    // An exchange over what the app shows now; its rows are reported as shown. It goes
    // with this object, or when its road ends.
    ChatExchange* newExchange();
    // The same once a wallet changed on the open view has its lists loaded, so the
    // snapshot carries that wallet's own categories; none when this object went.
    QCoro::Task<ChatExchange*> newExchangeForSend();
    const ChatTimings& timings() const { return timings_; }
    const ChatSendHost& host() const { return host_; }
    ChatVoiceRecordingState* voice() const { return voice_; }
    ChatPicturePickState* picture() const { return picture_; }
    ChatReplyDispatch& dispatch() const { return *dispatch_; }

    void setSending(bool sending);
    void setSendingMessage(std::optional<QString> message);
    void setAssistantRow(std::optional<ChatHistoryRow> row) { assistantRow_ = std::move(row); }
    // The send is over: nothing in flight, the bar out of voice mode, its rows read back.
    void endSend();
    // Ends a send that could not go on: the text goes back into the field, with the notice.
    void giveBackMessage(const QString& notice);
    // The manual-entry offer, with the typed send's input-problem text unless another is given.
    QCoro::Task<void> offerManualEntry(std::optional<QString> prompt = std::nullopt);
    // A parse that ran out of time: the text into the placeholder, and the send is over.
    QCoro::Task<void> finishTimedOut(ChatExchange& exchange, std::optional<qint64> id, QString text);
    // The parser's question back, into the placeholder and the shown row.
    QCoro::Task<void> clarify(ChatExchange& exchange, std::optional<qint64> id, QString question);
    // The streak of a logged entry, counted once a visit.
    QCoro::Task<bool> updateStreak();

signals:
    void sendingChanged();
    // The rows the exchanges write and remove, for the view's overlay.
    void rowShown(qint64 id, const QJsonObject& columns);
    void rowForgotten(qint64 id);
    // A shown row changed in place: its message, its leaving the assistant's memory.
    void rowMessageSet(qint64 id, const QString& text);
    void rowsLeftMemory(const QList<qint64>& ids);
    void rowsChanged();
    // The chat's rows should be read again (a send ended, a card was not read whole).
    void fetchWanted();
    // An entry was carried out: the budget chips are read again.
    void entriesChanged();
    // The message field: taken by a send, given back (when it is empty), refused with a
    // reason.
    void messageTaken();
    void messageGivenBack(const QString& text);
    void messageRefused(const QString& error);

private:
    ChatSendHost host_;
    const ChatTimings& timings_;
    ChatVoiceRecordingState* voice_;
    ChatPicturePickState* picture_;
    ChatEntryReplies* entries_;
    ChatAgentAnswers* agent_;
    ChatSteeringReplies* steering_;
    ChatOfflineQueue* queue_;
    std::unique_ptr<ChatReplyDispatch> dispatch_;
    std::unique_ptr<ChatTypedSend> typedSend_;
    std::unique_ptr<ChatVoiceSend> voiceSend_;
    std::unique_ptr<ChatPhotoSend> photoSend_;

    // Each busy road ends only its own part: a typed or voice send (or the greeting)
    // here, the agent runs (a picture's among them) in their count.
    bool sendInFlight_ = false;
    std::optional<QString> sendingMessage_;
    std::optional<ChatHistoryRow> assistantRow_;
    bool streakUpdatedThisVisit_ = false;
};
