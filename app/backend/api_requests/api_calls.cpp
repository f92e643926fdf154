/*
 * Turns typed arguments into requests to the backend's functions and hands them to
 * ApiManager::makeApiCall. The text bodies are assembled from pieces that are already JSON:
 * jsonStringLiteral and the serialize functions produce the member values, and jsonObjectInOrder
 * joins them without looking inside. The token comes either from the session, through
 * signedInAccessToken or userBearerToken, or from the caller as an argument. Failing to get a
 * session token shows as a missing value rather than an exception, so a call can still be sent.
 * The only state kept here is the region found on the first lookup.
 */
#include "backend/api_requests/api_calls.h"

#include "backend/supabase/supa_flow.h"
#include "platform/build_settings/build_settings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

namespace {

QString functionUrl(const char* name) { return backendFunctionUrl(QLatin1String(name)); }

// Decides by type whether a value can be written as JSON, going down through lists and maps. The
// check has to come before the conversion, because QJsonValue::fromVariant does not report a type
// it has no JSON form for; it falls back to text or null. A list holding 1 and a QDateTime
// therefore gives false as a whole.
bool encodable(const QVariant& v) {
    switch (v.typeId()) {
    // Unset and null variants pass and are written as a bare null.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    case QMetaType::QVariantList:
        for (const QVariant& e : v.toList())
            if (!encodable(e)) return false;
        return true;
    case QMetaType::QVariantMap: {
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            if (!encodable(it.value())) return false;
        return true;
    }
    case QMetaType::QJsonValue:
    case QMetaType::QJsonArray:
    case QMetaType::QJsonObject: return true;
    default: return false;
    }
}

// Expects a value that encodable() has accepted, since the conversion itself reports no error.
QByteArray jsonText(const QVariant& v) {
    const QJsonValue value = QJsonValue::fromVariant(v);
    // Wrapped so that scalars are written too, then unwrapped.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Drops the wrapper's two brackets: the text a"b is written as ["a\"b"] and leaves here as
    // "a\"b", with its quotes.
    return wrapped.mid(1, wrapped.size() - 2);
}

// The Content-Type set here makes ApiManager leave the header alone, so these calls go out without
// an added charset.
ApiHeaders bearerHeaders(const QString& token) {
    return {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
            {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}};
}

}  // namespace

// Lets the JSON writer do the escaping and then cuts off the quotes it put around the text: a line
// break becomes \n and a quote becomes \". Empty text stays empty text, which differs from a
// missing one.
std::optional<QString> escapeStringForJson(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QByteArray quoted = jsonText(*text);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

// A missing text becomes the four letters null inside quotes, the same result as for the text
// "null". A caller that needs a bare JSON null has to test the optional itself, as
// DovraAgentStreamCall::body does for the language.
QString jsonStringLiteral(const std::optional<QString>& text) {
    return QLatin1Char('"') + escapeStringForJson(text).value_or(QStringLiteral("null")) + QLatin1Char('"');
}

// Values are inserted as they stand, so each must already be JSON text: a plain word without
// quotes would break the object. A QJsonObject would not do here, as it sorts its keys.
QString jsonObjectInOrder(const QList<QPair<QString, QString>>& members) {
    QStringList lines;
    // Both texts go into one arg() call, which replaces in a single pass. With chained calls, a
    // "%2" inside a user's text could be taken for a placeholder.
    for (const auto& [name, value] : members) lines << QStringLiteral("  \"%1\": %2").arg(name, value);
    return QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n}");
}

QString serializeJsonList(const std::optional<QVariantList>& list) {
    if (!list) return QStringLiteral("[]");
    return serializeJsonValue(*list);
}

// One value that cannot be written costs the whole result, not just that element, and a map also
// turns into "[]". An unset QVariant counts as writable and gives "null", so callers that want an
// empty list must check isValid() first.
QString serializeJsonValue(const QVariant& value) {
    if (!encodable(value)) return QStringLiteral("[]");
    return QString::fromUtf8(jsonText(value));
}

QCoro::Task<std::optional<QString>> forcedEdgeRegion() {
    // The static is filled on the first call and kept, so a change of time zone while the app runs
    // has no effect until the next start.
    static const std::optional<QString> region = [] {
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        return zone == "Asia/Phnom_Penh" ? std::optional<QString>(QStringLiteral("ap-southeast-1")) : std::nullopt;
    }();
    co_return region;
}

// The parts are joined without any slash handling, so the base must not end in a slash and the
// name must not begin with one.
QString backendFunctionUrl(const QString& name) {
    return BuildSettings::instance().backendUrl + QStringLiteral("/functions/v1/") + name;
}

QCoro::Task<std::optional<QString>> signedInAccessToken() {
    try {
        BackendClient& client = SupaFlow::client();
        // Awaited before the token is read, because a refresh can replace it. Anything thrown here
        // or while getting the client ends in "no token".
        co_await client.ensureFreshSession(60);
        co_return client.accessToken();
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// Works down three steps: the session's token, then the client's project key, then the key from
// the build settings if asking the client throws. The result alone does not tell the caller
// whether a user is signed in.
QCoro::Task<QString> userBearerToken() {
    const std::optional<QString> token = co_await signedInAccessToken();
    if (token) co_return *token;
    try {
        co_return SupaFlow::client().anonKey();
    } catch (const std::exception&) {
        co_return BuildSettings::instance().anonKey;
    }
}

// Missing content and user name are turned into empty text first; otherwise jsonStringLiteral
// would send the word "null" as if the user had typed it. The chat history is tested with
// isValid() because an unset one would be written as null instead of an empty list.
QString AddTransactionCurrentCall::body(const Args& a) {
    return jsonObjectInOrder({{"date", jsonStringLiteral(a.date)},
                     {"content", jsonStringLiteral(a.content.value_or(QString()))},
                     {"responseTone", jsonStringLiteral(a.responseTone)},
                     {"categoryListExpense", serializeJsonList(a.categoryListExpense)},
                     {"categoryListIncome", serializeJsonList(a.categoryListIncome)},
                     {"categorisationRules", serializeJsonList(a.categorisationRulesList)},
                     {"currency", jsonStringLiteral(a.currency)},
                     {"financialGoal", jsonStringLiteral(a.financialGoal)},
                     {"reduceSpending", jsonStringLiteral(a.reduceSpending)},
                     {"language", jsonStringLiteral(a.language)},
                     {"mood", jsonStringLiteral(a.mood)},
                     {"chatHistory", a.chatHistoryJson.isValid() ? serializeJsonValue(a.chatHistoryJson) : QStringLiteral("[]")},
                     {"imageUrl", jsonStringLiteral(a.imageUrl)},
                     {"imageRuleMode", jsonStringLiteral(a.imageRuleMode)},
                     {"userName", jsonStringLiteral(a.userName.value_or(QString()))},
                     {"simpleMode", a.simpleMode ? QStringLiteral("true") : QStringLiteral("false")},
                     {"currency_mode", QStringLiteral("\"original\"")}});
}

// The arguments are taken by value because the body is built only after the token and region have
// been awaited, when a caller's own object might be gone.
QCoro::Task<ApiCallResponse> AddTransactionCurrentCall::call(Args args) {
    ApiHeaders headers = bearerHeaders(co_await userBearerToken());
    if (const auto region = co_await forcedEdgeRegion()) headers.append({QStringLiteral("x-region"), *region});
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Add Transaction Current"),
                                                          functionUrl("add-transaction-current-v2"), ApiCallType::POST,
                                                          headers, {}, body(args), BodyType::JSON);
}

QCoro::Task<ApiCallResponse> VoiceTranscribeCall::call(FFUploadedFile file, std::optional<QString> language) {
    // The signed-in user's token, so the backend can tell who calls.
    const QString token = co_await userBearerToken();
    // Content-Type is left out on purpose here, since only the multipart encoder knows the
    // boundary.
    ApiHeaders headers;
    headers.append({QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token});
    ApiParams params;
    params.append({QStringLiteral("file"), ApiParam(file)});
    // The language part is sent even without a language; paramText then writes it as the text
    // null.
    params.append({QStringLiteral("language"), language ? ApiParam(*language) : ApiParam(std::monostate{})});
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Voice Transcribe"), functionUrl("voice-transcribe"),
                                                          ApiCallType::POST, headers, params, std::nullopt,
                                                          BodyType::MULTIPART);
}

// Both the status and the code must match. A 422 with another code gives nothing, so the caller
// can treat it as an ordinary error.
std::optional<QString> VoiceTranscribeCall::notTranscribedMessage(const ApiCallResponse& response) {
    if (response.statusCode != 422 || response.errorCode() != u"not_transcribed") return std::nullopt;
    return response.errorMessage();
}

QString DovraAgentStreamCall::body(const Args& a) {
    // Three cases stay distinct for the service: no list gives null, an empty list gives [], and
    // the ids 3 and 7 give [3,7].
    QString walletIds = QStringLiteral("null");
    if (a.walletIds) {
        QVariantList ids;
        for (qint64 id : *a.walletIds) ids << id;
        walletIds = serializeJsonValue(ids);
    }
    // Language and user name become a bare null when missing, while the other optional texts
    // become "null" in quotes. The wallet id is written as a number even when unset, as 0.
    return jsonObjectInOrder({{"message", jsonStringLiteral(a.message)},
                     {"chatHistory", serializeJsonValue(a.chatHistory)},
                     {"walletId", QString::number(a.walletId)},
                     {"walletName", jsonStringLiteral(a.walletName)},
                     {"walletIds", walletIds},
                     {"currency", jsonStringLiteral(a.currency)},
                     {"language", a.language ? jsonStringLiteral(a.language) : QStringLiteral("null")},
                     {"userName", a.userName ? jsonStringLiteral(a.userName) : QStringLiteral("null")},
                     {"categories", QStringLiteral("null")},
                     {"wallets", QStringLiteral("null")},
                     {"date", jsonStringLiteral(a.date)}});
}

// Uses the caller's token as given, without a refresh. The final true asks for streaming, so on
// success the events are read from streamedResponse and jsonBody stays null.
QCoro::Task<ApiCallResponse> DovraAgentStreamCall::call(Args args) {
    ApiHeaders headers = bearerHeaders(args.bearerToken);
    headers.append({QStringLiteral("Accept"), QStringLiteral("text/event-stream")});
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Dovra Agent Stream"), functionUrl("dovra-agent"),
                                                          ApiCallType::POST, headers, {}, body(args), BodyType::JSON,
                                                          true);
}

QString AIBudgetingCall::body(const Args& a) {
    return jsonObjectInOrder({{"income", jsonStringLiteral(a.income)},
                     {"lifestyle", jsonStringLiteral(a.lifestyle)},
                     {"categoryList", serializeJsonList(a.categoryList)},
                     {"incomeInterval", jsonStringLiteral(a.incomeInterval)},
                     {"budgetInterval", jsonStringLiteral(a.budgetInterval)},
                     {"currency", jsonStringLiteral(a.currency)},
                     {"language", jsonStringLiteral(a.language)}});
}

QCoro::Task<ApiCallResponse> AIBudgetingCall::call(Args args) {
    const ApiHeaders headers = bearerHeaders(co_await userBearerToken());
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("AI Budgeting"), functionUrl("budget-with-ai"),
                                                          ApiCallType::POST, headers, {}, body(args), BodyType::JSON);
}

// Only a wallet id above zero counts as a wallet: 12 is written as 12, while 0 is written as null.
QString NotificationCaptureCall::body(const Args& a) {
    return jsonObjectInOrder({{"app", jsonStringLiteral(a.app)},
                     {"title", jsonStringLiteral(a.title)},
                     {"text", jsonStringLiteral(a.text)},
                     {"date", jsonStringLiteral(a.date)},
                     {"currency", jsonStringLiteral(a.currency)},
                     {"wallet_id", a.walletId > 0 ? QString::number(a.walletId) : QStringLiteral("null")},
                     {"categoryListExpense", serializeJsonList(a.categoryListExpense)},
                     {"categoryListIncome", serializeJsonList(a.categoryListIncome)}});
}

QCoro::Task<ApiCallResponse> NotificationCaptureCall::call(Args args) {
    // Uses signedInAccessToken rather than userBearerToken, so the project key never stands in for
    // the user. Without a session the request is still sent and the outcome is left to the
    // backend.
    const QString token = (co_await signedInAccessToken()).value_or(QString());
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Notification Capture"),
                                                          functionUrl("notification-capture-v1"), ApiCallType::POST,
                                                          bearerHeaders(token), {}, body(args), BodyType::JSON);
}

// The token is neither looked up nor refreshed here, so the caller has to pass one that is still
// valid.
QCoro::Task<ApiCallResponse> DeleteAccountCall::call(QString bearerToken) {
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Delete Account"), functionUrl("delete-account"),
                                                          ApiCallType::POST, bearerHeaders(bearerToken), {},
                                                          QStringLiteral("{}"), BodyType::JSON);
}
