#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "backend/supabase/supa_flow.h"

// The source of a repository whose tables live only on the backend: their REST
// relations and the backend's database functions. The registry hands one out for the
// tables the repository names, and only when each of them is in backendOnlyTables();
// a relation the repository did not name raises, so that list stays the one place.
class BackendSource {
public:
    explicit BackendSource(QStringList tables) : tables_(std::move(tables)) {}

    // The REST relation of a table type (BudgetTable, ...).
    template <typename Table>
    Table table() const {
        Table relation;
        check(relation.tableName());
        return relation;
    }
    // A request on a named table, for a choice of columns the table types do not give.
    PostgrestQuery from(const QString& table) const {
        check(table);
        return SupaFlow::client().from(table);
    }
    QCoro::Task<QJsonValue> execute(PostgrestQuery query) const { return SupaFlow::client().execute(std::move(query)); }
    // A database function of the backend.
    QCoro::Task<QJsonValue> rpc(const QString& name, const QJsonObject& params) const {
        return SupaFlow::client().rpc(name, params);
    }
    const QStringList& tables() const { return tables_; }

private:
    void check(const QString& table) const {
        if (!tables_.contains(table)) throw std::logic_error("table not named by its repository: " + table.toStdString());
    }
    QStringList tables_;
};
