#pragma once

#include "backend/supabase/database/supa_serialize.h"
#include "platform/backend_client/postgrest_query.h"

#include <QList>
#include <optional>

// Filters that leave the query unchanged for a missing value, so optional filter values
// can be chained without branches. eqOrNone instead matches rows whose column is null,
// so a missing id chooses no filled row rather than every row.
namespace NullSafePostgrestFilters {

template <typename T>
PostgrestQuery& eqOrNull(PostgrestQuery& q, const QString& column, const std::optional<T>& value) {
    return value ? q.eq(column, supaSerialize<T>(value)) : q;
}

template <typename T>
PostgrestQuery& neqOrNull(PostgrestQuery& q, const QString& column, const std::optional<T>& value) {
    return value ? q.neq(column, supaSerialize<T>(value)) : q;
}

template <typename T>
PostgrestQuery& gteOrNull(PostgrestQuery& q, const QString& column, const std::optional<T>& value) {
    return value ? q.gte(column, supaSerialize<T>(value)) : q;
}

template <typename T>
PostgrestQuery& lteOrNull(PostgrestQuery& q, const QString& column, const std::optional<T>& value) {
    return value ? q.lte(column, supaSerialize<T>(value)) : q;
}

template <typename T>
PostgrestQuery& inFilterOrNull(PostgrestQuery& q, const QString& column, const std::optional<QList<T>>& values) {
    if (!values || values->isEmpty()) return q;
    QList<QJsonValue> serialized;
    for (const T& v : *values) serialized.append(supaSerialize<T>(v));
    return q.inFilter(column, serialized);
}

template <typename T>
PostgrestQuery& eqOrNone(PostgrestQuery& q, const QString& column, const std::optional<T>& value) {
    return value ? q.eq(column, supaSerialize<T>(value)) : q.is(column, QJsonValue::Null);
}

}  // namespace NullSafePostgrestFilters
