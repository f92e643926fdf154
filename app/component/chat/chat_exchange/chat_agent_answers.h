#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "component/chat/chat_exchange/chat_snapshot.h"
#include "services/transaction_action/chat_agent_run.h"

// The analysis agent's answers in a chat: each run (services/transaction_action's
// runChatAgent) streams into its assistant row, keeps that row's own text and status,
// and is the newest run from its start on. Runs may overlap (a photo send does not wait
// for a typed one); each ends only its own count. The stored answer is reported for the
// view to show at once.
class ChatAgentAnswers : public QObject {
    Q_OBJECT

public:
    explicit ChatAgentAnswers(QObject* parent = nullptr);

    // One question, with what the view shows at this moment.
    struct Question {
        // The row the answer is stored in (none: shown and stored nowhere).
        std::optional<qint64> assistantRowId;
        QString text;
        // The send's wallet, or the one shown for a question asked another way.
        ChatSnapshot snapshot;
        // The rows the view shows, newest first.
        QList<ChatHistoryWithInputViewRow> shownRows;
        QJsonObject profile;
        int idleLimitMs = 60000;
    };
    // Streams the answer and stores it; over when it returns.
    QCoro::Task<void> answer(Question question);

    // The newest run: its row, its answer so far and its status line (empty: none).
    std::optional<qint64> newestRowId() const { return newestRowId_; }
    QString buffer() const { return newest_->buffer; }
    QString status() const { return newest_->status.value_or(QString()); }
    // A row's own run: its text, and its status while no text has arrived.
    QString textOf(qint64 rowId) const;
    QString statusOf(qint64 rowId) const;
    int runsInFlight() const { return runsInFlight_; }

signals:
    // A run started, or its text or status changed.
    void changed();
    void runsChanged();
    // A shown row's message as the run leaves it: empty while the bubble shows the
    // stream, the final text once stored.
    void rowMessageSet(qint64 rowId, const QString& text);
    // The stored answer's columns, shown at once.
    void answerStored(qint64 rowId, const QJsonObject& change);

private:
    void setRunning(bool started);

    std::optional<qint64> newestRowId_;
    std::shared_ptr<ChatAgentAnswer> newest_ = std::make_shared<ChatAgentAnswer>();
    QHash<qint64, std::shared_ptr<ChatAgentAnswer>> byRow_;
    int runsInFlight_ = 0;
};
