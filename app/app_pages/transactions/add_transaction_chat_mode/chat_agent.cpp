// The analysis agent's answer on the chat page: the run (services/transaction_action's
// runChatAgent) streams it; the page shows each run's text and status in its row's
// bubble and the stored answer at once.
#include <QPointer>
#include <QScopeGuard>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "services/transaction_action/chat_agent_run.h"

QString AddTransactionChatModeWidgetState::agentBuffer() const { return agentStream_->buffer; }

QString AddTransactionChatModeWidgetState::agentStatus() const { return agentStream_->status.value_or(QString()); }

QString AddTransactionChatModeWidgetState::agentTextOf(qint64 rowId) const {
    const auto stream = agentStreamsByRow_.value(rowId);
    return stream ? stream->buffer : QString();
}

QString AddTransactionChatModeWidgetState::agentStatusOf(qint64 rowId) const {
    const auto stream = agentStreamsByRow_.value(rowId);
    return stream && stream->buffer.isEmpty() ? stream->status.value_or(QString()) : QString();
}

void AddTransactionChatModeWidgetState::setChatRowMessage(qint64 rowId, const QString& text) {
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (row.data().value(QStringLiteral("id")).toInteger() == rowId) {
            row.data().insert(QStringLiteral("message"), text);
            return;
        }
    }
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_runAnalyseViaDovraAgent(std::optional<qint64> assistantRowId,
                                                                                std::optional<QString> question,
                                                                                ChatExchange* exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    ChatAgentRequest request;
    request.question = question.value_or(QString());
    request.assistantRowId = assistantRowId;
    // The bubble shows the status line, then the live answer, instead of a stored text.
    if (assistantRowId) {
        for (ChatHistoryWithInputViewRow& row : chatRows) {
            if (row.data().value(QStringLiteral("id")).toInteger() != *assistantRowId) continue;
            request.rowShown = true;
            row.data().insert(QStringLiteral("message"), QString());
            break;
        }
    }
    // The run keeps the page busy until it ends, however it ends. It ends only its own
    // part: a typed or voice send that asked for it ends its own, and a picture's run
    // leaves a typed send that started meanwhile alone.
    setAgentRunInFlight(true);
    const auto endRun = qScopeGuard([self] {
        if (self) self->setAgentRunInFlight(false);
    });

    // The send's wallet, or the one shown now for a question asked another way.
    const ChatSnapshot snapshot = exchange ? exchange->snapshot() : ChatSnapshot::ofAppState(loads_->subcategories);
    request.chatRows = chatRows;
    request.walletId = snapshot.walletId;
    request.walletIds = snapshot.analysedWalletIds;
    request.walletName = snapshot.walletName;
    request.currency = snapshot.walletCurrency.code();
    request.profile = loads_->profileRows.isEmpty() ? QJsonObject() : loads_->profileRows.first().data();
    request.idleLimitMs = timings.agentIdleLimitMs;

    // This run's own text and status; the page's newest run from now on.
    const auto started = [self, assistantRowId](std::shared_ptr<ChatAgentAnswer> answer) {
        if (!self) return;
        self->agentRowId_ = assistantRowId;
        self->agentStream_ = answer;
        if (assistantRowId) self->agentStreamsByRow_.insert(*assistantRowId, answer);
        emit self->agentChanged();
    };
    const auto redraw = [self] {
        if (self) emit self->agentChanged();
    };
    const bool rowShown = request.rowShown;
    const ChatAgentRun run = co_await runChatAgent(std::move(request), started, redraw);
    if (!self || !assistantRowId) co_return;
    QJsonObject change;
    change.insert(QStringLiteral("message"), run.finalText);
    _showChatRowNow(assistantRowId, change);
    if (!run.streamed || rowShown) setChatRowMessage(*assistantRowId, run.finalText);
    if (run.streamed) emit agentChanged();
}
