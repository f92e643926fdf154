#pragma once

#include "backend/supabase/database/supabase_table.h"
#include "platform/backend_client/rest_rows.h"

#include <QJsonArray>

// SupabaseTable::queryRows for long answers: the rows come typed, read from the reply's
// text into one shared store (no JSON object is made for a row), so that readers of many
// rows read them as they read the local database's. A reply that is not a list of
// objects with the same keys is read as queryRows reads it. Throws on every failure.
template <typename T>
QCoro::Task<QList<T>> queryTypedRows(const SupabaseTable<T>& table, typename SupabaseTable<T>::ApplyQuery applyQuery,
                                     std::optional<int> limit = std::nullopt) {
    PostgrestQuery query = applyQuery(table.select());
    if (limit) query.limit(*limit);
    const RestRows reply = co_await executeRows(SupaFlow::client(), std::move(query));
    QList<T> rows;
    if (const TypedRows* typed = std::get_if<TypedRows>(&reply)) {
        rows.reserve(typed->size());
        for (qsizetype i = 0; i < typed->size(); ++i) rows.append(T(typed->at(i)));
    } else {
        for (const QJsonValue& row : std::get<QJsonValue>(reply).toArray()) rows.append(table.createRow(row.toObject()));
    }
    co_return rows;
}
