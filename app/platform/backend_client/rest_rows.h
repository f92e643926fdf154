#pragma once

#include <QJsonValue>
#include <qcoro/qcorotask.h>
#include <variant>

#include "platform/backend_client/postgrest_query.h"
#include "platform/sqlite/typed_rows.h"

class BackendClient;

// The rows a query lists, read from the reply's text straight into typed values
// (readReplyRows) when it is a list of objects with the same keys, as every REST
// answer is; any other reply as BackendClient::execute gives it. Sent as execute sends
// it: with the current session, refreshed first when it runs out.
using RestRows = std::variant<TypedRows, QJsonValue>;
QCoro::Task<RestRows> executeRows(BackendClient& client, PostgrestQuery query);
