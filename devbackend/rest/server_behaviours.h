#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

#include "core/api_error.h"
#include "core/caller.h"
#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"
#include "rest/rest_query.h"

// What the server does by itself around the writes of a REST request, inside the
// request's transaction (the table in README.md lists them).
class ServerBehaviours {
public:
    explicit ServerBehaviours(const SchemaCatalog& catalog) : catalog_(catalog) {}

    // Fills what the client relies on the server to fill before a row is inserted.
    void beforeInsert(const RelationInfo& relation, QJsonObject& row, const Caller& caller) const;
    void afterInsert(SqliteConnection& db, const RelationInfo& relation, const std::vector<std::int64_t>& rowids,
                     const Caller& caller) const;
    void beforeDelete(SqliteConnection& db, const RelationInfo& relation, const std::vector<std::int64_t>& rowids) const;
    // Refuses an update the rows' state forbids, before it is made.
    void beforeUpdate(SqliteConnection& db, const RelationInfo& relation, const std::vector<std::int64_t>& rowids,
                      const QJsonObject& changes) const;
    // Columns that keep the value first written to them: a transaction's client_uuid (its
    // key for repeats and for sync), a membership's challenge and a vote's request. An
    // update, or a merging insert, that names another value for a stored one is refused.
    static QStringList fixedColumns(const RelationInfo& relation);
    // The refusal of a write that would give a fixed column another value.
    static ApiError fixedColumnChanged(const RelationInfo& relation, const QString& column);
    // Refuses what the written rows may not be together with the others (a conflict).
    void afterWrite(SqliteConnection& db, const RelationInfo& relation, const std::vector<std::int64_t>& rowids) const;

    // An invitation is read by its id before it is accepted, by someone who cannot see
    // it otherwise: a query naming an active invitation's id by equality sees that row,
    // and the caller is noted as holding it (joining the wallet needs that). Gives the
    // extra read condition with its bound value, or an empty text.
    QString presentedInvite(SqliteConnection& db, const RelationInfo& relation, const FilterNode& where,
                            std::vector<SqlValue>& binds) const;

private:
    // The rows that point at a goal, debt or loan (`record` names its table), deleted
    // before it; refused when one of them is not the caller's, and for a savings row
    // behind a challenge membership (it goes only with the membership).
    void deleteRecordRows(SqliteConnection& db, const QString& record, const std::string& rows) const;
    // A challenge takes its members, their "challenge" savings rows and every
    // transaction of the challenge; refused once it has two members.
    void deleteChallengeRows(SqliteConnection& db, const std::string& rows) const;
    // A leaving member takes their transactions of the challenge and their savings row.
    void deleteMembershipRows(SqliteConnection& db, const std::string& rows) const;
    // The profiles' rows of badge counters, all at 0, for those that have none.
    void addBadgeCounters(SqliteConnection& db, const std::vector<std::int64_t>& profileRowids) const;
    // Runs the statement when the relation has all the columns it names.
    void run(SqliteConnection& db, const QString& relation, const QStringList& columns, const std::string& sql) const;

    const SchemaCatalog& catalog_;
};
