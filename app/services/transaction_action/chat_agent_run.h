#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/chat_history_with_input_view.h"

// What one run of the analysis agent has shown so far: the answer as its pieces arrive
// and, while no answer text has come, a status line.
struct ChatAgentAnswer {
    QString buffer;
    std::optional<QString> status;
};

// One question to the analysis agent, with what the sender knows at this moment.
struct ChatAgentRequest {
    QString question;
    // The assistant row the answer is stored in (none: stored nowhere).
    std::optional<qint64> assistantRowId;
    // The assistant row is among the shown rows (for the log).
    bool rowShown = false;
    // The chat's rows as shown; the history sent is built from them (agentPriorHistory).
    QList<ChatHistoryWithInputViewRow> chatRows;
    qint64 walletId = 0;
    QString walletName;
    // The wallets the question is about: several when they are viewed together.
    QList<qint64> walletIds;
    QString currency;
    // The user's profile row (reply language, name).
    QJsonObject profile;
    int idleLimitMs = 60000;
};

// The history the agent reads: the rows with a message, oldest first, without the
// answer's own row and without the question itself when it is the newest user row
// (the question travels on its own).
QList<ChatHistoryWithInputViewRow> agentPriorHistory(const QList<ChatHistoryWithInputViewRow>& rows,
                                                    std::optional<qint64> assistantRowId, const QString& question);

// Streams the agent's answer: `started` gets the run's answer once the stream is open,
// `redraw` is called when it changed enough to be drawn again (at most every 80 ms for
// text). The final text (the apology when nothing arrived or the call failed) is stored
// in the assistant row, also when the caller has gone meanwhile, and returned.
struct ChatAgentRun {
    QString finalText;
    // The stream opened (a failed call stores the apology without one).
    bool streamed = false;
};
QCoro::Task<ChatAgentRun> runChatAgent(ChatAgentRequest request,
                                       std::function<void(std::shared_ptr<ChatAgentAnswer>)> started,
                                       std::function<void()> redraw);
