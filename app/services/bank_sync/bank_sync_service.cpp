/*
 * Turns each bank operation into a JSON body, sends it through _post and reads the reply object
 * into a value struct. A new link runs createLink, exchange, confirm, with the state token of one
 * reply going into the next call; a resumed link already has its accounts and goes straight to
 * confirm. A backfill is a loop in runBackfill over syncChunk, which itself repeats calls answered
 * 429. The one thing calls share is the Timing object, read anew for each request and each wait.
 */
#include "services/bank_sync/bank_sync_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

#include "backend/api_requests/api_calls.h"
#include "backend/api_requests/api_manager.h"
#include "kivo/util/async.h"
#include "services/bank_sync/bank_reply_fields.h"

using namespace BankReplyFields;

namespace {

const QString kLinkFunction = QStringLiteral("cas-link-v1");
const QString kSyncFunction = QStringLiteral("cas-sync-v1");
// The provider's pages are asked for in English whatever the app's language.
const QString kLinkLanguage = QStringLiteral("en");

// An empty body counts as an empty object, so a reply without content passes here and fails later
// only where a required field is read.
QJsonObject decodeObject(const QByteArray& body) {
    if (body.trimmed().isEmpty()) return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) throw std::runtime_error("bank reply is not JSON: " + error.errorString().toStdString());
    if (!doc.isObject()) throw std::runtime_error("bank reply is not a JSON object");
    return doc.object();
}

// The backend's error code, whatever kind of value it sent.
std::optional<QString> errorText(const QJsonObject& reply) {
    // Objects and arrays are turned into compact JSON here because textForm throws on them:
    // {"error":{"code":5}} gives the message {"code":5}. A missing or null error gives none, and
    // _post then falls back to the status.
    const QJsonValue error = reply.value(QStringLiteral("error"));
    if (error.isObject() || error.isArray()) {
        const QJsonDocument doc = error.isObject() ? QJsonDocument(error.toObject()) : QJsonDocument(error.toArray());
        return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    }
    return textForm(reply, QStringLiteral("error"));
}

BankLinkAccounts linkAccounts(const QJsonObject& reply, const QString& state, bool isUpdate) {
    return {state, BankAccountOption::listFromJson(list(reply, QStringLiteral("accounts"))), isUpdate};
}

bool modeIs(const QJsonObject& reply, const char* mode) {
    // An absent mode equals no text, so it matches nothing; a mode that is not a text throws.
    return optionalText(reply, QStringLiteral("mode")) == QLatin1String(mode);
}

QJsonObject connectionRequest(qint64 connectionId) {
    QJsonObject body;
    body.insert(QStringLiteral("connection_id"), connectionId);
    return body;
}

}  // namespace

// Returns a reference to one object made on first use, so a test's assignment takes effect for
// later calls until resetTiming() overwrites it.
BankSyncService::Timing& BankSyncService::timing() {
    static Timing current{.sleep = [](int ms) { return delayMs(ms); }};
    return current;
}

void BankSyncService::resetTiming() { timing() = Timing{.sleep = [](int ms) { return delayMs(ms); }}; }

QCoro::Task<QJsonObject> BankSyncService::_post(QString functionName, QJsonObject body) {
    // The token is asked for on each call, chunk retries included, so a long backfill does not
    // hold on to an early one.
    const QString bearer = QStringLiteral("Bearer ") + (co_await signedInAccessToken()).value_or(QString());
    ApiHeaders headers;
    headers.append({QStringLiteral("Content-Type"), QStringLiteral("application/json")});
    headers.append({QStringLiteral("Authorization"), bearer});
    const QString payload = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    const ApiCallResponse r = co_await ApiManager::instance().makeApiCall(
        functionName, backendFunctionUrl(functionName), ApiCallType::POST, headers, {}, payload, BodyType::JSON, false,
        timing().requestTimeoutMs);
    // A transport failure keeps its own exception type and must be raised before the reply is
    // read, since there may be no body to decode.
    if (r.exception) std::rethrow_exception(r.exception);
    // Decoded before the status is checked, because a refusal's code and wallet name come from the
    // body. A 503 with an empty body becomes the message "HTTP 503"; a body that is not a JSON
    // object throws std::runtime_error whatever the status.
    const QJsonObject reply = decodeObject(r.response ? r.response->body : QByteArray());
    if (r.statusCode >= 400) {
        throw BankSyncException(errorText(reply).value_or(QStringLiteral("HTTP ") + QString::number(r.statusCode)),
                                r.statusCode, textForm(reply, QStringLiteral("linked_wallet_name")));
    }
    co_return reply;
}

QCoro::Task<BankLinkStart> BankSyncService::createLink(qint64 walletId) {
    QJsonObject body;
    body.insert(QStringLiteral("action"), QStringLiteral("create"));
    body.insert(QStringLiteral("wallet_id"), walletId);
    body.insert(QStringLiteral("language"), kLinkLanguage);
    body.insert(QStringLiteral("resume"), true);
    const QJsonObject reply = co_await _post(kLinkFunction, body);
    BankLinkStart start;
    start.state = requiredText(reply, QStringLiteral("state"));
    // Exactly one of resumed and linkUrl is set, and callers can branch on that; the state is
    // required in both cases.
    if (modeIs(reply, "resume")) start.resumed = linkAccounts(reply, start.state, false);
    else start.linkUrl = requiredText(reply, QStringLiteral("link_url"));
    co_return start;
}

QCoro::Task<BankLinkAccounts> BankSyncService::exchange(QString publicToken, QString state) {
    QJsonObject body;
    body.insert(QStringLiteral("action"), QStringLiteral("exchange"));
    body.insert(QStringLiteral("public_token"), publicToken);
    body.insert(QStringLiteral("state"), state);
    const QJsonObject reply = co_await _post(kLinkFunction, body);
    // Falls back to the state that was sent, so the result has one for confirm even when the reply
    // leaves it out.
    const QString replyState = optionalText(reply, QStringLiteral("state")).value_or(state);
    co_return linkAccounts(reply, replyState, modeIs(reply, "update"));
}

QCoro::Task<std::optional<qint64>> BankSyncService::confirm(BankAccountOption account, bool importHistory, QString state) {
    QJsonObject body;
    body.insert(QStringLiteral("action"), QStringLiteral("confirm"));
    body.insert(QStringLiteral("state"), state);
    body.insert(QStringLiteral("accounts"), QJsonArray{account.toJson()});
    body.insert(QStringLiteral("history_months"), importHistory ? 3 : 0);
    const QJsonObject reply = co_await _post(kLinkFunction, body);
    const QJsonArray connections = list(reply, QStringLiteral("connections"));
    if (connections.isEmpty()) co_return std::nullopt;
    // toObject() on another kind would give an empty object, and the error would then wrongly
    // speak of a missing id.
    if (!connections.first().isObject()) throw std::runtime_error("bank reply: a connection is not an object");
    co_return requiredInteger(connections.first().toObject(), QStringLiteral("id"));
}

QCoro::Task<BankUpdateLink> BankSyncService::createUpdateLink(qint64 connectionId) {
    QJsonObject body = connectionRequest(connectionId);
    body.insert(QStringLiteral("action"), QStringLiteral("update"));
    body.insert(QStringLiteral("language"), kLinkLanguage);
    const QJsonObject reply = co_await _post(kLinkFunction, body);
    // Must come before link_url is read, or a reply without a link would raise a
    // std::runtime_error instead. The text has to stay equal to the one isStillConnected()
    // compares with.
    if (modeIs(reply, "already_connected")) throw BankSyncException(QStringLiteral("already_connected"), std::nullopt);
    co_return BankUpdateLink{requiredText(reply, QStringLiteral("link_url")), requiredText(reply, QStringLiteral("state"))};
}

QCoro::Task<BankDisconnect> BankSyncService::disconnect(qint64 connectionId) {
    QJsonObject body = connectionRequest(connectionId);
    body.insert(QStringLiteral("action"), QStringLiteral("disconnect"));
    const QJsonObject reply = co_await _post(kLinkFunction, body);
    co_return BankDisconnect{optionalText(reply, QStringLiteral("link_url")), isTrue(reply, QStringLiteral("otp_required")),
                             optionalText(reply, QStringLiteral("state"))};
}

QCoro::Task<BankIncrementalSync> BankSyncService::sync(qint64 connectionId) {
    QJsonObject body = connectionRequest(connectionId);
    // syncChunk posts to the same function without this flag; it is what marks the request as a
    // manual sync.
    body.insert(QStringLiteral("manual"), true);
    const QJsonObject reply = co_await _post(kSyncFunction, body);
    integer(reply, QStringLiteral("duplicate"));  // read past, but must be a number when sent
    co_return BankIncrementalSync{int(integer(reply, QStringLiteral("imported"))), optionalText(reply, QStringLiteral("skipped")),
                                  int(integer(reply, QStringLiteral("retry_after_seconds")))};
}

QCoro::Task<BankBackfillChunk> BankSyncService::syncChunk(qint64 connectionId) {
    // At most five calls: attempts 0 to 3 answered 429 are followed by waits of 5000 << attempt,
    // that is 5, 10, 20 and 40 s, and a fifth 429 is rethrown.
    for (int attempt = 0;; ++attempt) {
        try {
            const QJsonObject reply = co_await _post(kSyncFunction, connectionRequest(connectionId));
            co_return BankBackfillChunk{isTrue(reply, QStringLiteral("done")), int(integer(reply, QStringLiteral("imported")))};
        } catch (const BankSyncException& e) {
            // A status of none also differs from 429, so errors the app raised itself are not
            // retried.
            if (e.status() != 429 || attempt >= kChunkRetries) throw;
        }
        // The wait stands after the handler because C++ does not allow co_await inside a catch
        // block.
        co_await timing().sleep(kFirstChunkBackoffMs << attempt);
    }
}

QCoro::Task<int> BankSyncService::runBackfill(qint64 connectionId, std::function<void(int total)> onProgress) {
    int total = 0;
    // The limit ends the loop even if no chunk ever reports done, so a returned total does not
    // prove the history is complete. If a chunk throws, the total is lost to the caller except for
    // what onProgress has already reported.
    for (int chunk = 0; chunk < kBackfillChunkLimit; ++chunk) {
        const BankBackfillChunk result = co_await syncChunk(connectionId);
        total += result.imported;
        // The default callback is empty, and calling an empty std::function would throw.
        if (onProgress) onProgress(total);
        if (result.done) break;
    }
    co_return total;
}

QCoro::Task<QJsonObject> BankSyncService::armImport(qint64 connectionId) {
    QJsonObject body = connectionRequest(connectionId);
    body.insert(QStringLiteral("action"), QStringLiteral("extend"));
    body.insert(QStringLiteral("months"), 3);
    co_return co_await _post(kSyncFunction, body);
}
