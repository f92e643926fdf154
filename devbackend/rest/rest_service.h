#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <map>
#include <string>

#include "core/caller.h"
#include "core/database.h"
#include "core/http_reply.h"
#include "core/schema_catalog.h"
#include "rest/ranged_list_read.h"
#include "rest/rest_query.h"
#include "rest/row_access.h"
#include "rest/server_behaviours.h"

struct RestRequest {
    std::string method;
    QString relation;
    std::multimap<std::string, std::string> params;
    QString prefer;  // the Prefer header
    QString accept;  // the Accept header
    QByteArray body;
};

// "/rest/v1/<relation>": reads and writes of the described relations under the
// caller's row-level rules.
class RestService {
public:
    RestService(Database& db, const SchemaCatalog& catalog, RangedListRead::Settings rangedReads = {});

    HttpReply handle(const RestRequest& request, const Caller& caller);

    // Rows of a relation as JSON objects, for the other services.
    QJsonArray selectRows(const RelationInfo& relation, const QString& where, const std::vector<SqlValue>& binds,
                          const QString& tail = {});
    const RowAccess& access() const { return access_; }

    // The statement a read of `relation` runs, under the caller's rules, with its
    // parameters in order. Reading an invitation by its id records that the caller
    // presented it.
    struct ReadStatement {
        std::string sql;
        std::vector<SqlValue> binds;
        ListStatement list;  // the same but for its limit and offset, in pieces
    };
    ReadStatement readStatement(const RelationInfo& relation, const RestQuery& query);
    Database& database() { return db_; }

private:
    HttpReply get(const RelationInfo& relation, const RestRequest& request, const Caller& caller);
    HttpReply post(const RelationInfo& relation, const RestRequest& request, const Caller& caller);
    HttpReply patch(const RelationInfo& relation, const RestRequest& request, const Caller& caller);
    HttpReply remove(const RelationInfo& relation, const RestRequest& request, const Caller& caller);

    // Every written row must be one the caller may write; otherwise the request fails.
    // membershipChanges: the write places the row (an insert, or an update of its
    // wallet, challenge or owner); ownerNamed: the write sets the owner column.
    void enforceWriteRule(SqliteConnection& db, const RelationInfo& relation,
                          const std::vector<std::int64_t>& rowids, bool membershipChanges, bool ownerNamed) const;

    // Rows a write is about to change or delete must pass `rule` (a rule of RowAccess)
    // as they stand; otherwise the request fails with `message` (%1: the relation).
    void enforceChangeRule(SqliteConnection& db, const RelationInfo& relation, const std::vector<std::int64_t>& rowids,
                           const QString& rule, const QString& message) const;

    // The fixed column (ServerBehaviours::fixedColumns) among `fixedNamed` whose value in
    // the row a merging insert met (by its `target` columns, one the caller may change)
    // is another than the one the insert names; empty when there is none.
    QString fixedValueMoved(SqliteConnection& db, const RelationInfo& relation, const QStringList& target,
                            const QStringList& fixedNamed, const QJsonObject& row) const;

    // The rows a write touched, as the caller may see them (return=representation).
    QJsonArray writtenRows(const RelationInfo& relation, const std::vector<SelectItem>& select,
                           const std::vector<std::int64_t>& rowids);

    Database& db_;
    const SchemaCatalog& catalog_;
    RowAccess access_;
    ServerBehaviours behaviours_;
    RangedListRead rangedReads_;
};
