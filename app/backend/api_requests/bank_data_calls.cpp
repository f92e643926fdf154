/*
 * Builds the requests of the bank-data service and the transaction worker, sends them through
 * ApiManager, and picks single values out of the JSON replies. Bodies are assembled as JSON text
 * in a fixed key order, and each call apart from the customer token one carries a bearer token.
 * The customer token has to be fetched first, because the login refresh is authorised with it. The
 * readers return an empty optional when a value is missing or has the wrong type, so callers must
 * check before use.
 */
#include "backend/api_requests/bank_data_calls.h"

#include <QUrl>

#include "backend/api_requests/api_calls.h"
#include "kivo/util/json_path.h"

namespace {

const ApiHeaders kJsonOnly{{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};

// Takes the headers by value, so the append changes a copy and the shared kJsonOnly never gains a
// token.
ApiHeaders withBearer(ApiHeaders headers, const QString& token) {
    headers.append({QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token});
    return headers;
}

std::optional<QString> textAt(const QJsonValue& body, const char* path) {
    const std::optional<QJsonValue> v = getJsonField(body, QLatin1String(path));
    // A missing path and a value that is not a string, such as a number, give the same empty
    // result; nothing is converted.
    if (!v || !v->isString()) return std::nullopt;
    return v->toString();
}

// The result is finished JSON text, so it goes into a body as it is, without jsonStringLiteral.
QString textList(const QStringList& texts) {
    QVariantList list;
    for (const QString& t : texts) list << t;
    return serializeJsonValue(list);
}

}  // namespace

QString FinverseGroup::CreateCustomerTokenCall::body(const BankDataSettings& s) {
    // Values are handed over as JSON text, so each plain string must first pass through
    // jsonStringLiteral, which quotes it.
    return jsonObjectInOrder({{"client_id", jsonStringLiteral(s.clientId)},
                              {"client_secret", jsonStringLiteral(s.clientSecret)},
                              {"grant_type", jsonStringLiteral(QStringLiteral("client_credentials"))},
                              {"customer_app_id", jsonStringLiteral(s.customerAppId)},
                              {"redirect_uri", jsonStringLiteral(s.redirectUri)}});
}

// Settings and address are taken by value, here and in the other calls, so that the coroutine owns
// them while suspended, even if the caller's objects are gone.
QCoro::Task<ApiCallResponse> FinverseGroup::CreateCustomerTokenCall::call(BankDataSettings settings, QString backendUrl) {
    const QString url = settings.effectiveBaseUrl(backendUrl) + QStringLiteral("/auth/customer/token");
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Create Customer Token"), url,
                                                          ApiCallType::POST, kJsonOnly, {}, body(settings),
                                                          BodyType::JSON);
}

std::optional<QString> FinverseGroup::CreateCustomerTokenCall::token(const QJsonValue& body) { return textAt(body, "$.access_token"); }

QCoro::Task<ApiCallResponse> FinverseGroup::GetLoginTokenRefreshCall::call(BankDataSettings settings, QString backendUrl,
                                                            QString customerToken, QString refreshToken) {
    const QString url = settings.effectiveBaseUrl(backendUrl) + QStringLiteral("/auth/token/refresh");
    const QString body = jsonObjectInOrder({{"refresh_token", jsonStringLiteral(refreshToken)}});
    // Two tokens travel here: the customer token in the Authorization header and the login's
    // refresh token in the body.
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Get Login Token Refresh"), url,
                                                          ApiCallType::POST, withBearer(kJsonOnly, customerToken), {},
                                                          body, BodyType::JSON);
}

// An empty result means just that the reply brought no new refresh token; the access token is read
// separately.
std::optional<QString> FinverseGroup::GetLoginTokenRefreshCall::loginRefreshToken(const QJsonValue& body) {
    return textAt(body, "$.refresh_token");
}

std::optional<QString> FinverseGroup::GetLoginTokenRefreshCall::accessToken(const QJsonValue& body) {
    return textAt(body, "$.access_token");
}

// For account "a/b.c", offset 50 and limit 25 the address ends in
// "/transactions/a%2Fb%2Ec?offset=50&limit=25". The arg calls apply to the query literal alone;
// run over the joined text, they would take the "%2" of an escaped id for a place marker.
QString FinverseGroup::GetTransactionsCall::url(const QString& baseUrl, const QString& accountId, int offset, int limit) {
    // The account id is stored text: kept to one path segment, dots escaped too so that
    // no id can read as "." or "..".
    return baseUrl + QStringLiteral("/transactions/") +
           QString::fromLatin1(QUrl::toPercentEncoding(accountId, QByteArray(), QByteArrayLiteral("."))) +
           QStringLiteral("?offset=%1&limit=%2").arg(offset).arg(limit);
}

QCoro::Task<ApiCallResponse> FinverseGroup::GetTransactionsCall::call(BankDataSettings settings, QString backendUrl,
                                                       QString loginIdentityToken, QString accountId, int offset,
                                                       int limit) {
    const QString address = url(settings.effectiveBaseUrl(backendUrl), accountId, offset, limit);
    // The request has no body, so the headers start from an empty list instead of kJsonOnly.
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("Get Transactions"), address,
                                                          ApiCallType::GET, withBearer({}, loginIdentityToken));
}

std::optional<QJsonArray> FinverseGroup::GetTransactionsCall::transactions(const QJsonValue& body) {
    const std::optional<QJsonValue> v = getJsonField(body, QStringLiteral("$.transactions"));
    // An empty array passes this check and comes back as an empty list, which callers can tell
    // from a reply without one.
    if (!v || !v->isArray()) return std::nullopt;
    return v->toArray();
}

QString CFWorkerAddTransactionFinverseCall::body(const Args& a) {
    // This order, not the member order of Args, is the one that goes out.
    return jsonObjectInOrder({{"date", jsonStringLiteral(a.date)},
                              {"categoryListExpense", textList(a.categoryListExpense)},
                              {"categoryListIncome", textList(a.categoryListIncome)},
                              {"categorisationRules", textList(a.categorisationRules)},
                              {"currency", jsonStringLiteral(a.currency)},
                              {"language", jsonStringLiteral(QString())},
                              {"content", jsonStringLiteral(a.content)}});
}

QCoro::Task<ApiCallResponse> CFWorkerAddTransactionFinverseCall::call(QString workerUrl, QString bearerToken, Args args) {
    // The worker's address is used as given, with no path added.
    co_return co_await ApiManager::instance().makeApiCall(QStringLiteral("CF Worker Add Transaction Finverse"),
                                                          workerUrl, ApiCallType::POST,
                                                          withBearer(kJsonOnly, bearerToken), {}, body(args),
                                                          BodyType::JSON);
}
