#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include "platform/backend_client/postgrest_query.h"

struct BackendReply;

// A REST query as the request that carries it, with the given access token.
struct RestRequest {
    QByteArray method;
    QString path;  // below the base address, with its query string
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    int timeoutMs = 0;
};
RestRequest restRequestOf(const PostgrestQuery& query, const QString& accessToken);

// A reply out of 2xx throws its BackendError.
void throwUnlessSucceeded(const BackendReply& reply);
// A reply's body as JSON: nothing (empty) is null, a scalar (an rpc's number or text)
// is itself; text that is not JSON throws.
QJsonValue replyJson(const QByteArray& body);
// A request body's bytes: an array, else an object.
QByteArray jsonBytes(const QJsonValue& value);
