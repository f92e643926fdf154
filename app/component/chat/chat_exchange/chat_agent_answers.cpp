/*
 * Runs the analysis agent for a question and routes its live output to the row that will hold the
 * answer. A run publishes a shared ChatAgentAnswer through the started callback; textOf, statusOf
 * and buffer read from it, and changed tells the view to read again. When the run ends, the final
 * text is reported through answerStored and, where needed, rowMessageSet.
 */
#include "component/chat/chat_exchange/chat_agent_answers.h"

#include <QPointer>
#include <QScopeGuard>

ChatAgentAnswers::ChatAgentAnswers(QObject* parent) : QObject(parent) {}

QString ChatAgentAnswers::textOf(qint64 rowId) const {
    const auto stream = byRow_.value(rowId);
    return stream ? stream->buffer : QString();
}

// The status gives way to the answer: once any text is in the buffer, this returns empty.
QString ChatAgentAnswers::statusOf(qint64 rowId) const {
    const auto stream = byRow_.value(rowId);
    return stream && stream->buffer.isEmpty() ? stream->status.value_or(QString()) : QString();
}

void ChatAgentAnswers::setRunning(bool started) {
    runsInFlight_ += started ? 1 : -1;
    emit runsChanged();
}

QCoro::Task<void> ChatAgentAnswers::answer(Question question) {
    QPointer<ChatAgentAnswers> self = this;
    const std::optional<qint64> assistantRowId = question.assistantRowId;
    ChatAgentRequest request;
    request.question = question.text;
    request.assistantRowId = assistantRowId;
    // The bubble shows the status line, then the live answer, instead of a stored text.
    if (assistantRowId) {
        // The row is blanked in question.shownRows itself, before that list is copied into the
        // request, so the agent gets the blank message too.
        for (ChatHistoryWithInputViewRow& row : question.shownRows) {
            if (row.data().value(QStringLiteral("id")).toInteger() != *assistantRowId) continue;
            request.rowShown = true;
            row.data().insert(QStringLiteral("message"), QString());
            emit rowMessageSet(*assistantRowId, QString());
            break;
        }
    }
    // The run keeps the sender busy until it ends, however it ends.
    setRunning(true);
    // Runs on every exit, including an exception from the agent, so the count can't stay raised.
    // The object may be gone by then, hence the check.
    const auto endRun = qScopeGuard([self] {
        if (self) self->setRunning(false);
    });

    const ChatSnapshot& snapshot = question.snapshot;
    request.chatRows = question.shownRows;
    request.walletId = snapshot.walletId;
    request.walletIds = snapshot.analysedWalletIds;
    request.walletName = snapshot.walletName;
    request.currency = snapshot.walletCurrency.code();
    request.profile = question.profile;
    request.idleLimitMs = question.idleLimitMs;

    // This run's own text and status; the newest run from now on.
    const auto started = [self, assistantRowId](std::shared_ptr<ChatAgentAnswer> answer) {
        if (!self) return;
        self->newestRowId_ = assistantRowId;
        self->newest_ = answer;
        if (assistantRowId) self->byRow_.insert(*assistantRowId, answer);
        emit self->changed();
    };
    const auto redraw = [self] {
        if (self) emit self->changed();
    };
    // Read before the request is moved into the run.
    const bool rowShown = request.rowShown;
    const ChatAgentRun run = co_await runChatAgent(std::move(request), started, redraw);
    // Without a row there is nowhere to report the final text; it stays readable through buffer().
    if (!self || !assistantRowId) co_return;
    QJsonObject change;
    change.insert(QStringLiteral("message"), run.finalText);
    emit answerStored(*assistantRowId, change);
    // A slot connected to answerStored may delete this object.
    if (!self) co_return;
    // A streamed answer for a row that was not shown needs no message set, as its message was
    // never blanked.
    if (!run.streamed || rowShown) emit rowMessageSet(*assistantRowId, run.finalText);
    if (run.streamed) emit changed();
}
