#pragma once

#include "backend/supabase/supa_flow.h"
#include "platform/backend_client/backend_error.h"
#include "platform/backend_client/postgrest_query.h"

#include <QJsonArray>
#include <QList>
#include <functional>
#include <optional>

// Query printing kept out of the template.
void logQueryRowError(const std::exception& error);

// The REST operations on one relation, producing rows of type T.
template <typename T>
class SupabaseTable {
public:
    using ApplyQuery = std::function<PostgrestQuery(PostgrestQuery)>;

    virtual ~SupabaseTable() = default;
    virtual QString tableName() const = 0;
    virtual T createRow(const QJsonObject& data) const = 0;

    PostgrestQuery select() const { return SupaFlow::client().from(tableName()).select(); }

    // Throws on every failure.
    QCoro::Task<QList<T>> queryRows(ApplyQuery applyQuery, std::optional<int> limit = std::nullopt) const {
        PostgrestQuery query = applyQuery(select());
        if (limit) query.limit(*limit);
        co_return rowsOf(co_await SupaFlow::client().execute(std::move(query)));
    }

    // Zero or one row; a failed request prints "Error querying row: ..." and gives none.
    QCoro::Task<QList<T>> querySingleRow(ApplyQuery applyQuery) const {
        try {
            std::optional<T> row = co_await queryMaybeRow(std::move(applyQuery));
            co_return row ? QList<T>{*row} : QList<T>{};
        } catch (const std::exception& e) {
            logQueryRowError(e);
            co_return QList<T>{};
        }
    }

    // For callers that must tell "no row" from "the request failed": throws on failure.
    QCoro::Task<std::optional<T>> queryMaybeRow(ApplyQuery applyQuery) const {
        PostgrestQuery query = applyQuery(select());
        query.limit(1);
        const QList<T> rows = rowsOf(co_await SupaFlow::client().execute(std::move(query)));
        co_return rows.isEmpty() ? std::nullopt : std::optional<T>(rows.first());
    }

    // The row as the backend stored it, with its id and defaults.
    QCoro::Task<T> insert(const QJsonObject& values) const {
        PostgrestQuery query = SupaFlow::client().from(tableName());
        query.insert(values).select().single();
        const QJsonValue stored = co_await SupaFlow::client().execute(std::move(query));
        co_return createRow(stored.toObject());
    }

    QCoro::Task<QList<T>> update(const QJsonObject& values, ApplyQuery matchRows, bool returnRows = false) const {
        PostgrestQuery query = SupaFlow::client().from(tableName());
        query.update(values);
        query = matchRows(std::move(query));
        // Null filters can leave a write without any condition, which would change
        // every row the user may write: such a write is not sent.
        if (!query.hasFilter()) co_return QList<T>{};
        if (returnRows) query.select();
        const QJsonValue changed = co_await SupaFlow::client().execute(std::move(query));
        co_return returnRows ? rowsOf(changed) : QList<T>{};
    }

    QCoro::Task<QList<T>> delete_(ApplyQuery matchRows) const {
        PostgrestQuery query = SupaFlow::client().from(tableName());
        query.remove();
        query = matchRows(std::move(query));
        if (!query.hasFilter()) co_return QList<T>{};
        co_await SupaFlow::client().execute(std::move(query));
        co_return QList<T>{};
    }

private:
    QList<T> rowsOf(const QJsonValue& value) const {
        QList<T> rows;
        for (const QJsonValue& row : value.toArray()) rows.append(createRow(row.toObject()));
        return rows;
    }
};
