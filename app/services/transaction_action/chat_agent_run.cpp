/*
 * Runs one question through the streaming agent call and turns its events into a growing answer.
 * runChatAgent builds the history, opens the stream, then waits on a gate while the listener fills
 * the shared ChatAgentAnswer and asks for redraws. StreamProgress links the two: the listener
 * opens the gate at the end, and the run then closes the stream, settles the final text and stores
 * it. A call that opens no usable stream skips all this and stores the apology.
 */
#include "services/transaction_action/chat_agent_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <qcoro/qcorosignal.h>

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

QString errorTr1() { return FFLocalizations::of().getText(QStringLiteral("add_transaction_chat.error_try_again")); }  // "Sorry, there was an error. ..."

QString idText(std::optional<qint64> id) { return id ? QString::number(*id) : QStringLiteral("null"); }

QString listText(const QList<qint64>& ids) {
    QStringList parts;
    for (qint64 id : ids) parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString messageOf(const ChatHistoryWithInputViewRow& row) { return row.data().value(QStringLiteral("message")).toString(); }

// A missing column, a null or a value that is no string gives none, which stays distinct from an
// empty string.
std::optional<QString> profileText(const QJsonObject& profile, const char* column) {
    const QJsonValue value = profile.value(QLatin1String(column));
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// Gives objects and arrays as compact JSON on one line for the log; anything else is returned as
// the raw event text.
QString eventDataText(const ServerSentEvent& event) {
    const QJsonValue data = event.jsonData();
    if (data.isObject()) return QString::fromUtf8(QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact));
    if (data.isArray()) return QString::fromUtf8(QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact));
    return event.data;
}

// What one stream's listener shares with the run awaiting its end.
struct StreamProgress {
    // Opened by an end event, a stream error or the stream's close, possibly before the run starts
    // to wait.
    SignalGate ended;
    // Once true, later pieces and errors are ignored. Set by an end event, and by the run itself
    // when its wait is over.
    bool stopped = false;
    std::optional<QString> failure;
    qint64 lastRedrawMs = 0;  // the epoch, so the first piece is drawn at once
};

QCoro::Task<void> storeAnswer(std::optional<qint64> assistantRowId, QString text) {
    if (!assistantRowId) co_return;
    QJsonObject change;
    change.insert(QStringLiteral("message"), text);
    co_await RepositoryRegistry::instance().chatHistory().update(assistantRowId, change);
}

}  // namespace

QList<ChatHistoryWithInputViewRow> agentPriorHistory(const QList<ChatHistoryWithInputViewRow>& rows,
                                                    std::optional<qint64> assistantRowId, const QString& question) {
    QList<ChatHistoryWithInputViewRow> prior;
    for (const ChatHistoryWithInputViewRow& row : rows) {
        if (assistantRowId && row.data().value(QStringLiteral("id")).toInteger() == *assistantRowId) continue;
        // Rows with a blank message, such as an answer not yet written, tell the agent nothing.
        if (messageOf(row).trimmed().isEmpty()) continue;
        prior.append(row);
    }
    // created_at is compared as text, which gives time order as long as the rows spell their times
    // in the same format. The stable sort keeps rows with equal times in the order they were
    // shown.
    std::stable_sort(prior.begin(), prior.end(), [](const auto& a, const auto& b) {
        return a.data().value(QStringLiteral("created_at")).toString() < b.data().value(QStringLiteral("created_at")).toString();
    });
    // Only the last row can be the question, so the same words asked earlier stay in the history.
    // For user "Hi", assistant "Hello", user " Why? " and the question "Why?", the first two rows
    // remain.
    if (!prior.isEmpty() && prior.last().data().value(QStringLiteral("role")).toString() == u"user" &&
        messageOf(prior.last()).trimmed() == question.trimmed())
        prior.removeLast();
    return prior;
}

// The parameters are taken by value, so the coroutine owns them across its waits even when the
// caller's own objects are gone.
QCoro::Task<ChatAgentRun> runChatAgent(ChatAgentRequest request,
                                       std::function<void(std::shared_ptr<ChatAgentAnswer>)> started,
                                       std::function<void()> redraw) {
    const std::optional<qint64> assistantRowId = request.assistantRowId;
    const QList<ChatHistoryWithInputViewRow> prior =
        agentPriorHistory(request.chatRows, assistantRowId, request.question);
    logLine(kAgentTag, QStringLiteral("calling dovra-agent message=\"%1\" walletIds=%2 assistantRowId=%3 row_found=%4 "
                                      "priorHistoryRows=%5")
                           .arg(request.question.left(kLoggedQuestionLength), listText(request.walletIds),
                                idText(assistantRowId),
                                request.rowShown ? QStringLiteral("true") : QStringLiteral("false"))
                           .arg(prior.size()));

    DovraAgentStreamCall::Args args;
    args.message = request.question;
    args.chatHistory = ParserRequestTexts::listOfSupabaseChatToJSON(prior).toVariantList();
    args.walletId = request.walletId;
    args.walletName = request.walletName;
    args.walletIds = request.walletIds;
    args.currency = request.currency.isEmpty() ? QStringLiteral("USD") : request.currency;
    args.language = profileText(request.profile, "dovra_language");
    args.userName = profileText(request.profile, "name");
    args.date = Clock::instance().today().toString(QStringLiteral("yyyy-MM-dd"));
    std::optional<ApiCallResponse> response;
    std::optional<QString> requestFailure;
    try {
        args.bearerToken = co_await userBearerToken();
        response = co_await DovraAgentStreamCall::call(std::move(args));
        // A call can fail by throwing or by returning a response that carries an exception; both
        // end up in requestFailure, so one check below covers them.
        if (response->exception) requestFailure = exceptionText(response->exception);
    } catch (const std::exception& e) {
        requestFailure = QString::fromUtf8(e.what());
    }
    ChatAgentRun run;
    if (requestFailure) logLine(kAgentTag, QStringLiteral("request failed: ") + *requestFailure);
    // The order of the test matters: when the token or the call threw, `response` is empty and
    // must not be read.
    run.streamed = !requestFailure && response->streamedResponse != nullptr;
    if (!requestFailure) {
        logLine(kAgentTag, QStringLiteral("apiResponse succeeded=%1 status=%2 streamed=%3")
                               .arg(response->succeeded() ? QStringLiteral("true") : QStringLiteral("false"))
                               .arg(response->statusCode)
                               .arg(run.streamed ? QStringLiteral("true") : QStringLiteral("false")));
    }
    if (requestFailure || !response->succeeded() || !run.streamed) {
        // A response with a failure status may still have brought a stream, so the flag is put
        // back to false. `started` is not called on this road, and the caller gets the apology
        // only through the returned run.
        run.streamed = false;
        run.finalText = errorTr1();
        co_await storeAnswer(assistantRowId, run.finalText);
        co_return run;
    }

    auto answer = std::make_shared<ChatAgentAnswer>();
    // Handed over before listening starts, so the caller already holds the answer when the first
    // redraw comes.
    started(answer);
    auto progress = std::make_shared<StreamProgress>();
    const auto setStatus = [answer, redraw](const QString& text) {
        // Once answer text has come, a status is dropped: a tool event in the middle of an answer
        // changes nothing on screen.
        if (!answer->buffer.isEmpty()) return;
        answer->status = text;
        redraw();
    };
    const auto onEvent = [answer, progress, setStatus, redraw](const ResponseStreamMessage& piece) {
        if (progress->stopped) return;
        const ServerSentEvent& event = piece.serverSentEvent();
        if (event.event == u"delta") {
            const QJsonValue data = event.jsonData();
            // A delta that is no JSON object, or has no text, yields an empty string and is
            // skipped, so it neither clears the status nor triggers a redraw.
            const QString text = data.isObject() ? data.toObject().value(QStringLiteral("text")).toString() : QString();
            if (text.isEmpty()) return;
            answer->status.reset();
            answer->buffer += text;
            const qint64 now = Clock::instance().nowMsSinceEpoch();
            // Pieces at 1000, 1050 and 1090 ms are drawn, held back and drawn, as 50 is below the
            // interval and 90 is not. A held piece is already in the buffer and shows with the
            // next redraw, at the latest with the one after the stream's end.
            if (now - progress->lastRedrawMs >= kRedrawIntervalMs) {
                progress->lastRedrawMs = now;
                redraw();
            }
        } else if (event.event == u"start") {
            setStatus(ChatIntentStrings::thinking());
        } else if (event.event == u"tool_start" || event.event == u"tool") {
            setStatus(ChatIntentStrings::analysingData());
        } else if (event.event == u"error" || event.event == u"done") {
            // An error event ends the run just as done does; it is logged but leaves `failure`
            // unset, and the text received so far is kept.
            if (event.event == u"error") logLine(kAgentTag, QStringLiteral("server error event: ") + eventDataText(event));
            progress->stopped = true;
            progress->ended.open();
        }
    };
    const auto onError = [progress](std::exception_ptr error) {
        if (progress->stopped) return;
        progress->failure = exceptionText(error);
        progress->ended.open();
    };
    // Covers a stream that closes without a done or error event; without it the run would go on
    // waiting.
    const auto onDone = [progress] { progress->ended.open(); };
    Subscription<ResponseStreamMessage> subscription =
        response->streamedResponse->messages(request.idleLimitMs).listen(onEvent, onError, onDone);
    // The gate may have opened while listen was still running. Its signal would then be past, and
    // waiting for it would never finish.
    if (!progress->ended.isOpen()) co_await qCoro(&progress->ended, &SignalGate::opened);
    // Set before cancelling, so that a late piece cannot alter the buffer while the final text is
    // settled. The subscription is cancelled before the stream it listens to is released.
    progress->stopped = true;
    subscription.cancel();
    response->streamedResponse.reset();
    if (progress->failure) logLine(kAgentTag, QStringLiteral("stream loop error: ") + *progress->failure);
    logLine(kAgentTag, QStringLiteral("stream ended, buffer length=%1").arg(answer->buffer.size()));

    // What arrived stays, whatever ended the stream.
    run.finalText = answer->buffer.isEmpty() ? errorTr1() : answer->buffer;
    // With nothing received the buffer takes the apology too, so the shown, stored and returned
    // texts agree.
    answer->buffer = run.finalText;
    answer->status.reset();
    redraw();
    // Stored after the redraw, so the finished answer shows without waiting for the database.
    co_await storeAnswer(assistantRowId, run.finalText);
    co_return run;
}
