/*
 * Turns a PostgrestQuery into the method, path, headers and body that BackendClient sends, and
 * turns the reply back into JSON or an error. A caller first builds the request, then passes the
 * reply to throwUnlessSucceeded, and only then reads its body, since replyJson looks at the text
 * alone and knows nothing of the status.
 */
#include "platform/backend_client/rest_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "platform/backend_client/backend_client.h"
#include "platform/backend_client/backend_error.h"

namespace {

QByteArray methodName(PostgrestQuery::Method m) {
    switch (m) {
    case PostgrestQuery::Method::Get: return "GET";
    case PostgrestQuery::Method::Post: return "POST";
    case PostgrestQuery::Method::Patch: return "PATCH";
    case PostgrestQuery::Method::Delete: return "DELETE";
    }
    // Reached only by a value outside the four enumerators; the switch has no default, so a
    // compiler can warn when a new method is not handled.
    return "GET";
}

}  // namespace

RestRequest restRequestOf(const PostgrestQuery& query, const QString& accessToken) {
    RestRequest request;
    request.method = methodName(query.method());
    request.headers.insert("Authorization", "Bearer " + accessToken.toUtf8());
    if (!query.prefer().isEmpty()) request.headers.insert("Prefer", query.prefer().join(QLatin1Char(',')).toUtf8());
    if (query.shape() == PostgrestQuery::Shape::SingleObject)
        request.headers.insert("Accept", "application/vnd.pgrst.object+json");
    const QString qs = query.queryString();
    // Percent-encoding keeps the relation one path segment: "a b" gives "/rest/v1/a%20b", and a
    // "/" inside it becomes "%2F". The query string is appended as the query made it, with "?"
    // only when there is one.
    request.path = QStringLiteral("/rest/v1/") + QString::fromUtf8(QUrl::toPercentEncoding(query.relation())) +
                   (qs.isEmpty() ? QString() : QLatin1Char('?') + qs);
    // Get and Delete leave the body empty; Post and Patch carry one even for an empty value, which
    // jsonBytes writes as "{}".
    if (query.method() != PostgrestQuery::Method::Get && query.method() != PostgrestQuery::Method::Delete)
        request.body = jsonBytes(query.body());
    request.timeoutMs = query.timeoutMs();
    return request;
}

void throwUnlessSucceeded(const BackendReply& reply) {
    if (reply.status < 200 || reply.status > 299) throw BackendError::fromReply(reply.status, reply.body);
}

QJsonValue replyJson(const QByteArray& body) {
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty()) return QJsonValue::Null;
    // The parser takes only an object or an array at the top: a scalar (an rpc's
    // number or text) is parsed wrapped in an array.
    const bool scalar = !trimmed.startsWith('{') && !trimmed.startsWith('[');
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(scalar ? "[" + trimmed + "]" : trimmed, &error);
    // The size check catches text that is valid only because of the wrapping: "1,2" becomes
    // "[1,2]", which parses but holds two values, so it is refused.
    if (error.error != QJsonParseError::NoError || (scalar && doc.array().size() != 1))
        throw BackendError(200, {}, QStringLiteral("reply is not JSON"));
    if (scalar) return doc.array().at(0);
    if (doc.isArray()) return doc.array();
    return doc.object();
}

// A value that is neither array nor object has no form of its own here: toObject() makes it an
// empty object, so null is written as "{}".
QByteArray jsonBytes(const QJsonValue& v) {
    if (v.isArray()) return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}
