// The analysis agent's answer streamed into an assistant row of the chat page: status
// lines while it works, the answer growing as its pieces arrive (redrawn at most every
// 80 ms), then the whole answer stored as the row's message.
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <qcoro/qcorosignal.h>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/clock.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"
#include "l10n/chat_intent_strings.h"
#include "repositories/chat_history_repository.h"
#include "repositories/repository_registry.h"
#include "services/transaction_action/parser_request_texts.h"

namespace {

const QString kAgentTag = QStringLiteral("[AnalyseAgent]");
constexpr qint64 kRedrawIntervalMs = 80;
constexpr int kLoggedQuestionLength = 80;

QString errorTr1() { return FFLocalizations::of().getText(QStringLiteral("errortr1")); }  // "Sorry, there was an error. ..."

QString idText(std::optional<qint64> id) { return id ? QString::number(*id) : QStringLiteral("null"); }

QString listText(const QList<qint64>& ids) {
    QStringList parts;
    for (qint64 id : ids) parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString messageOf(const ChatHistoryWithInputViewRow& row) { return row.data().value(QStringLiteral("message")).toString(); }

std::optional<QString> profileText(const QJsonObject& profile, const char* column) {
    const QJsonValue value = profile.value(QLatin1String(column));
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// What one stream's listener shares with the run awaiting its end.
struct StreamProgress {
    SignalGate ended;
    bool stopped = false;
    std::optional<QString> failure;
    qint64 lastRedrawMs = 0;  // the epoch, so the first piece is drawn at once
};

}  // namespace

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
                                                                                std::optional<QString> question) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    ChatHistoryRepository& chat = RepositoryRegistry::instance().chatHistory();
    const QString message = question.value_or(QString());
    const int idleLimitMs = timings.agentIdleLimitMs;

    // The bubble shows the status line, then the live answer, instead of a stored text.
    bool rowFound = false;
    if (assistantRowId) {
        for (ChatHistoryWithInputViewRow& row : chatRows) {
            if (row.data().value(QStringLiteral("id")).toInteger() != *assistantRowId) continue;
            rowFound = true;
            if (!messageOf(row).isEmpty()) row.data().insert(QStringLiteral("message"), QString());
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

    const FFAppState& app = FFAppState::instance();
    const QList<qint64> walletIds =
        app.multipleWalletMode() ? app.currentWalletIdList() : QList<qint64>{app.currentWalletId()};

    QList<ChatHistoryWithInputViewRow> prior;
    for (const ChatHistoryWithInputViewRow& row : chatRows) {
        if (assistantRowId && row.data().value(QStringLiteral("id")).toInteger() == *assistantRowId) continue;
        if (messageOf(row).trimmed().isEmpty()) continue;
        prior.append(row);
    }
    std::stable_sort(prior.begin(), prior.end(), [](const auto& a, const auto& b) {
        return a.data().value(QStringLiteral("created_at")).toString() < b.data().value(QStringLiteral("created_at")).toString();
    });
    // The question travels as "message", not twice.
    if (!prior.isEmpty() && prior.last().data().value(QStringLiteral("role")).toString() == u"user" &&
        messageOf(prior.last()).trimmed() == message.trimmed())
        prior.removeLast();

    logLine(kAgentTag, QStringLiteral("calling dovra-agent message=\"%1\" walletIds=%2 assistantRowId=%3 row_found=%4 "
                                      "priorHistoryRows=%5")
                           .arg(message.left(kLoggedQuestionLength), listText(walletIds), idText(assistantRowId),
                                rowFound ? QStringLiteral("true") : QStringLiteral("false"))
                           .arg(prior.size()));

    // A final text without a stream: stored and shown at once.
    const auto persistFinal = [this, self, assistantRowId, &chat](QString text) -> QCoro::Task<void> {
        QJsonObject change;
        change.insert(QStringLiteral("message"), text);
        if (assistantRowId) co_await chat.update(assistantRowId, change);
        if (!self) co_return;
        if (assistantRowId) {
            _showChatRowNow(assistantRowId, change);
            setChatRowMessage(*assistantRowId, text);
        }
    };

    const QJsonObject profile = profileRows_.isEmpty() ? QJsonObject() : profileRows_.first().data();
    DovraAgentStreamCall::Args args;
    args.message = message;
    args.chatHistory = ParserRequestTexts::listOfSupabaseChatToJSON(prior).toVariantList();
    args.walletId = app.currentWalletId();
    args.walletName = app.currentWallet().name.isSet() ? app.currentWallet().name() : QString();
    args.walletIds = walletIds;
    const QString code = app.currentWallet().currency().code();
    args.currency = code.isEmpty() ? QStringLiteral("USD") : code;
    args.language = profileText(profile, "dovra_language");
    args.userName = profileText(profile, "name");
    args.date = Clock::instance().today().toString(QStringLiteral("yyyy-MM-dd"));
    std::optional<ApiCallResponse> response;
    std::optional<QString> requestFailure;
    try {
        args.bearerToken = co_await userBearerToken();
        response = co_await DovraAgentStreamCall::call(std::move(args));
        if (response->exception) requestFailure = exceptionText(response->exception);
    } catch (const std::exception& e) {
        requestFailure = QString::fromUtf8(e.what());
    }
    if (requestFailure) {
        logLine(kAgentTag, QStringLiteral("request failed: ") + *requestFailure);
        co_await persistFinal(errorTr1());
        co_return;
    }
    const bool streamed = response->streamedResponse != nullptr;
    logLine(kAgentTag, QStringLiteral("apiResponse succeeded=%1 status=%2 streamed=%3")
                           .arg(response->succeeded() ? QStringLiteral("true") : QStringLiteral("false"))
                           .arg(response->statusCode)
                           .arg(streamed ? QStringLiteral("true") : QStringLiteral("false")));
    if (!response->succeeded() || !streamed) {
        co_await persistFinal(errorTr1());
        co_return;
    }

    // This run's own text and status; the page's newest run from now on. A page closed
    // meanwhile still gets its answer stored.
    auto stream = std::make_shared<AgentStream>();
    if (self) {
        agentRowId_ = assistantRowId;
        agentStream_ = stream;
        if (assistantRowId) agentStreamsByRow_.insert(*assistantRowId, stream);
        emit agentChanged();
    }

    auto progress = std::make_shared<StreamProgress>();
    const auto setStatus = [self, stream](const QString& text) {
        if (!stream->buffer.isEmpty() || !self) return;
        stream->status = text;
        emit self->agentChanged();
    };
    const auto onEvent = [self, stream, progress, setStatus](const ResponseStreamMessage& piece) {
        if (progress->stopped) return;
        const ServerSentEvent& event = piece.serverSentEvent();
        if (event.event == u"delta") {
            const QJsonValue data = event.jsonData();
            const QString text = data.isObject() ? data.toObject().value(QStringLiteral("text")).toString() : QString();
            if (text.isEmpty()) return;
            stream->status.reset();
            stream->buffer += text;
            const qint64 now = Clock::instance().nowMsSinceEpoch();
            if (now - progress->lastRedrawMs >= kRedrawIntervalMs && self) {
                progress->lastRedrawMs = now;
                emit self->agentChanged();
            }
        } else if (event.event == u"start") {
            setStatus(ChatIntentStrings::thinking());
        } else if (event.event == u"tool_start" || event.event == u"tool") {
            setStatus(ChatIntentStrings::analysingData());
        } else if (event.event == u"error") {
            const QJsonValue data = event.jsonData();
            const QString shown = data.isObject()  ? QString::fromUtf8(QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact))
                                  : data.isArray() ? QString::fromUtf8(QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact))
                                                   : event.data;
            logLine(kAgentTag, QStringLiteral("server error event: ") + shown);
            progress->stopped = true;
            progress->ended.open();
        } else if (event.event == u"done") {
            progress->stopped = true;
            progress->ended.open();
        }
    };
    const auto onError = [progress](std::exception_ptr error) {
        if (progress->stopped) return;
        progress->failure = exceptionText(error);
        progress->ended.open();
    };
    const auto onDone = [progress] { progress->ended.open(); };
    Subscription<ResponseStreamMessage> subscription =
        response->streamedResponse->messages(idleLimitMs).listen(onEvent, onError, onDone);
    if (!progress->ended.isOpen()) co_await qCoro(&progress->ended, &SignalGate::opened);
    progress->stopped = true;
    subscription.cancel();
    response->streamedResponse.reset();
    if (progress->failure) logLine(kAgentTag, QStringLiteral("stream loop error: ") + *progress->failure);
    logLine(kAgentTag, QStringLiteral("stream ended, buffer length=%1").arg(stream->buffer.size()));

    // What arrived stays, whatever ended the stream.
    const QString finalText = stream->buffer.isEmpty() ? errorTr1() : stream->buffer;
    stream->buffer = finalText;
    stream->status.reset();
    if (self) emit agentChanged();
    if (assistantRowId) {
        QJsonObject change;
        change.insert(QStringLiteral("message"), finalText);
        co_await chat.update(assistantRowId, change);
        if (!self) co_return;
        _showChatRowNow(assistantRowId, change);
        if (rowFound) setChatRowMessage(*assistantRowId, finalText);
    }
    if (!self) co_return;
    emit agentChanged();
}
