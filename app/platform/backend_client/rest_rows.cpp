/*
 * Sends a query and gives its reply as typed rows where the text allows it, else as JSON.
 */
#include "platform/backend_client/rest_rows.h"

#include "platform/backend_client/backend_client.h"
#include "platform/backend_client/reply_rows_reader.h"
#include "platform/backend_client/rest_request.h"

QCoro::Task<RestRows> executeRows(BackendClient& client, PostgrestQuery query) {
    co_await client.ensureFreshSession();
    // Read after the refresh, so that a renewed token is used; without a session the anonymous key
    // stands in.
    const RestRequest request = restRequestOf(query, client.accessToken().value_or(client.anonKey()));
    const BackendReply reply =
        co_await client.send(request.method, request.path, request.body, request.headers, request.timeoutMs);
    throwUnlessSucceeded(reply);
    // A query that asks for no rows gives null whatever the body holds.
    if (query.shape() == PostgrestQuery::Shape::None) co_return RestRows(QJsonValue(QJsonValue::Null));
    if (std::optional<TypedRows> rows = readReplyRows(reply.body)) co_return RestRows(std::move(*rows));
    co_return RestRows(replyJson(reply.body));
}
