/*
 * Answers REST requests on the tables and views of the catalog. RestService::handle checks the
 * relation and the caller, opens a CallerScope and passes the request to get, post, patch or
 * remove, turning SQLite errors into API errors. Reads join the client's filter with the
 * relation's read rule and go out whole, in ranges or streamed. Writes collect the rowids they
 * touch in one WriteTransaction, run the server's behaviours and the row rules on those rowids,
 * and commit last, so a refusal at any step comes before the commit. The reply is built after
 * that.
 */
#include "rest/rest_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <memory>

#include "core/api_error.h"
#include "core/column_values.h"
#include "core/json_rows_writer.h"
#include "core/chunk_sender.h"
#include "rest/constraint_errors.h"
#include "rest/rest_query.h"
#include "rest/sql_builder.h"

namespace {

// With none of these set, a write answers without a body and a conflicting insert is an error.
struct Preferences {
    bool representation = false;
    bool mergeDuplicates = false;
    bool ignoreDuplicates = false;
};

// Items it does not know are passed over. If both resolutions are named both flags are set, and
// post lets ignore-duplicates win.
Preferences parsePrefer(const QString& header) {
    Preferences p;
    for (const QString& raw : header.split(QLatin1Char(','))) {
        const QString item = raw.trimmed();
        if (item == "return=representation") p.representation = true;
        else if (item == "resolution=merge-duplicates") p.mergeDuplicates = true;
        else if (item == "resolution=ignore-duplicates") p.ignoreDuplicates = true;
    }
    return p;
}

// Looks for the type anywhere in the header, so it is also found in a list of several types.
bool wantsSingleObject(const QString& accept) { return accept.contains("application/vnd.pgrst.object+json"); }

// Makes the inside of an IN list, such as 3,7,9. An empty list becomes NULL because rowid IN
// (NULL) matches no row, which lets callers run their statement without a special case. The ids
// are integers, so they can stand in the SQL text.
std::string rowidList(const std::vector<std::int64_t>& rowids) {
    std::string list;
    for (auto id : rowids) list += (list.empty() ? "" : ",") + std::to_string(id);
    return list.empty() ? "NULL" : list;
}

// Gives the body as a list of rows: an object is one row, an array is taken as it is and may be
// empty. An empty body counts as one row that names no columns, which post inserts with the
// table's defaults.
QJsonArray bodyRows(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.isEmpty() ? QByteArray("{}") : body, &error);
    if (doc.isNull()) throw ApiError(400, "PGRST102", QStringLiteral("Empty or invalid json"), error.errorString());
    if (doc.isObject()) return QJsonArray{doc.object()};
    for (const QJsonValue& v : doc.array()) {
        if (!v.isObject()) throw ApiError(400, "PGRST102", QStringLiteral("All object keys must match"));
    }
    return doc.array();
}

// Reports an unknown key as the client's error, before the key is used to build SQL.
void requireColumns(const RelationInfo& relation, const QJsonObject& row) {
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (!relation.hasColumn(it.key())) {
            throw ApiError(400, "PGRST204",
                           QStringLiteral("Could not find the '%1' column of '%2' in the schema cache")
                               .arg(it.key().left(100), relation.name));
        }
    }
}

// A single object when the client asked for one; exactly one row is then required.
HttpReply rowsReply(int status, const QJsonArray& rows, const QString& accept) {
    if (!wantsSingleObject(accept)) return HttpReply::json(status, rows);
    // No row is refused just like two or more, since neither can be given as one object.
    if (rows.size() != 1) {
        throw ApiError(406, "PGRST116", QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                       QStringLiteral("The result contains %1 rows").arg(rows.size()));
    }
    return HttpReply::json(status, rows.first().toObject());
}

// Result rows as JSON objects; the first `skip` values of each row are not output.
QJsonArray jsonRows(const RelationInfo& relation, const std::vector<SelectItem>& columns,
                    const std::vector<std::vector<SqlValue>>& rows, size_t skip = 0) {
    // Values are matched to columns by position, so the rows must come from a select list made of
    // the same items as `columns`. remove selects the rowid in front and passes a skip of 1.
    QJsonArray out;
    for (const auto& row : rows) {
        QJsonObject o;
        for (size_t i = 0; i < columns.size(); ++i)
            o.insert(columns[i].alias, ColumnValues::toJson(relation.column(columns[i].column), row[i + skip]));
        out.append(o);
    }
    return out;
}

// A list goes out in pieces of about this size while later rows are still read: the
// client receives while SQLite steps, and a month of a busy history never sits whole
// in memory.
constexpr size_t kListPiece = 64 * 1024;

// Rows that fit in one piece make a whole reply. The first piece is always read here,
// before anything is sent, so that a query that fails at once still gets its error
// reply; a failure after that can only cut the reply short.
HttpReply listReply(std::shared_ptr<SqliteStatement> statement, std::shared_ptr<JsonRowsWriter> writer,
                    const Caller& caller) {
    // After the loop, `more` tells why it ended: false when the statement ran out of rows, true
    // when the piece is full. The size is tested first, so a full piece does not step to a row
    // that would then go unwritten.
    bool more = true;
    while (writer->pendingSize() < kListPiece && (more = statement->step())) writer->appendRow(statement->handle());
    if (!more) return HttpReply::fromJsonText(200, writer->finish());
    // The lambda runs after this function has returned, so it shares ownership of the statement
    // and the writer and holds its own copy of the caller.
    return HttpReply::streamedJson(200, [statement, writer, caller](const HttpReply::PieceWriter& write) {
        // Later rows are read after the handler has returned: the caller's rules still apply.
        CallerScope scope(caller);
        ChunkSender sender(write);
        bool more = true;
        while (more) {
            // Sends before reading on, as the first piece is already waiting in the writer. A
            // failed send ends the reply and the remaining rows are not read.
            if (!sender.send(writer->takePiece(sender.spare()))) return false;
            while (writer->pendingSize() < kListPiece && (more = statement->step()))
                writer->appendRow(statement->handle());
        }
        // When the rows run out, the last ones, less than a full piece, are still pending in the
        // writer; they go out here together with the end of the list.
        writer->close();
        return sender.send(writer->takePiece({})) && sender.finish();
    });
}

}  // namespace

RestService::RestService(Database& db, const SchemaCatalog& catalog, RangedListRead::Settings rangedReads)
    : db_(db), catalog_(catalog), access_(catalog), behaviours_(catalog), rangedReads_(db, rangedReads) {}

HttpReply RestService::handle(const RestRequest& request, const Caller& caller) {
    const RelationInfo* relation = catalog_.relation(request.relation);
    if (!relation || relation->columns.empty()) {
        throw ApiError(404, "42P01",
                       QStringLiteral("relation \"public.%1\" does not exist").arg(request.relation.left(100)));
    }
    // Any method other than GET and HEAD counts as a write, also one not supported. An anonymous
    // PUT is therefore refused for lack of permission and does not reach the 405 below.
    const bool write = request.method != "GET" && request.method != "HEAD";
    if (caller.isAnonymous() && (write || !access_.rules(relation->name).anonymousReads))
        throw ApiError::permissionDenied(relation->name, true);
    // Views and public relations take no writes, whoever asks.
    if (write && (relation->isView || access_.rules(relation->name).isPublic))
        throw ApiError::permissionDenied(relation->name, false);
    // Must be in place before any statement below runs, because the access rules in the SQL are
    // judged for the caller it sets.
    CallerScope scope(caller);
    try {
        if (request.method == "GET" || request.method == "HEAD") return get(*relation, request, caller);
        if (request.method == "POST") return post(*relation, request, caller);
        if (request.method == "PATCH") return patch(*relation, request, caller);
        if (request.method == "DELETE") return remove(*relation, request, caller);
    } catch (const SqliteError& e) {
        throw ConstraintErrors::fromSqlite(e, *relation);
    }
    throw ApiError(405, "PGRST117", QStringLiteral("Unsupported HTTP method"));
}

// Reads every column of the matching rows. `where` and `tail` are put into the statement as text,
// so values belong in `binds`, and `tail` needs a leading space, as in " ORDER BY rowid". The
// relation's read rule is not added here; whoever calls this decides which rows may be seen.
QJsonArray RestService::selectRows(const RelationInfo& relation, const QString& where,
                                   const std::vector<SqlValue>& binds, const QString& tail) {
    SqlBuilder builder(relation);
    const auto columns = builder.outputColumns({});
    const auto rows = db_.connection().query(
        ("SELECT " + builder.selectList({}) + " FROM " + builder.table() + " WHERE " + where + tail).toStdString(),
        binds);
    return jsonRows(relation, columns, rows);
}

// Counts the written rows that break the rule and throws if there is one. It has to run after the
// write and before the commit, since it judges the rows as they now stand. The owner and manage
// rules may be empty and are then left out, but the chosen check may not: empty brackets are not
// valid SQL.
void RestService::enforceWriteRule(SqliteConnection& db, const RelationInfo& relation,
                                   const std::vector<std::int64_t>& rowids, bool membershipChanges,
                                   bool ownerNamed) const {
    const RowAccess::Rules& rules = access_.rules(relation.name);
    // Each rule gets its own brackets, as an OR inside one would otherwise bind wrongly with the
    // ANDs added below.
    QString rule = '(' + (membershipChanges ? rules.insertCheck : rules.check) + ')';
    if (ownerNamed && !rules.owner.isEmpty()) rule += " AND (" + rules.owner + ')';
    if (!rules.manage.isEmpty()) rule += " AND (" + rules.manage + ')';
    const auto bad = db.query(("SELECT count(*) FROM " + SqlBuilder::quote(relation.name) + " WHERE rowid IN (" +
                               QString::fromStdString(rowidList(rowids)) + ") AND NOT (" + rule + ')')
                                  .toStdString());
    if (std::get<std::int64_t>(bad[0][0]) > 0) {
        throw ApiError(403, "42501",
                       QStringLiteral("new row violates row-level security policy for table \"%1\"").arg(relation.name));
    }
}

// Unlike enforceWriteRule, this is meant for rows before they are changed. An empty rule sets no
// limit. `message` carries a %1 for the relation's name.
void RestService::enforceChangeRule(SqliteConnection& db, const RelationInfo& relation,
                                    const std::vector<std::int64_t>& rowids, const QString& rule,
                                    const QString& message) const {
    if (rule.isEmpty() || rowids.empty()) return;
    const auto bad = db.query(("SELECT count(*) FROM " + SqlBuilder::quote(relation.name) + " WHERE rowid IN (" +
                               QString::fromStdString(rowidList(rowids)) + ") AND NOT (" + rule + ')')
                                  .toStdString());
    if (std::get<std::int64_t>(bad[0][0]) > 0) throw ApiError(403, "42501", message.arg(relation.name));
}

// Explains a merge that wrote no row: returns the first fixed column for which the stored row
// holds another value than the one named, or an empty string if there is none. The stored row is
// found by the conflict target's values.
QString RestService::fixedValueMoved(SqliteConnection& db, const RelationInfo& relation, const QStringList& target,
                                     const QStringList& fixedNamed, const QJsonObject& row) const {
    SqlBuilder builder(relation);
    QStringList match;
    std::vector<SqlValue> binds;
    for (const QString& c : target) {
        // Without a value for each target column the stored row cannot be identified.
        if (!row.contains(c)) return {};
        match << builder.column(c) + " = ?";
        binds.push_back(ColumnValues::fromJson(relation.column(c), row.value(c)));
    }
    // Only of a row the caller may change: others learn nothing of a row's values.
    const QString rowMet = match.join(" AND ") + " AND (" + access_.rules(relation.name).changeable() + ')';
    for (const QString& c : fixedNamed) {
        // A fresh copy for each column, because the column's own value must come last, where its
        // placeholder stands.
        std::vector<SqlValue> all = binds;
        all.push_back(ColumnValues::fromJson(relation.column(c), row.value(c)));
        const QString column = builder.column(c);
        // IS NOT also compares with null: stored 5 counts as moved when 7 or null is named, while
        // a stored null does not count.
        const QString moved = "SELECT 1 FROM " + builder.table() + " WHERE " + rowMet + " AND " + column +
                              " IS NOT NULL AND " + column + " IS NOT ?";
        if (!db.query(moved.toStdString(), all).empty()) return c;
    }
    return {};
}

// Reads the rows back instead of repeating the request, so the reply shows what the defaults and
// behaviours left in them. Rows the caller may write but not read are missing from it, and the
// order is by rowid, not by the body.
QJsonArray RestService::writtenRows(const RelationInfo& relation, const std::vector<SelectItem>& select,
                                    const std::vector<std::int64_t>& rowids) {
    SqlBuilder builder(relation);
    const auto found = db_.connection().query(("SELECT " + builder.selectList(select) + " FROM " + builder.table() +
                                               " WHERE rowid IN (" + QString::fromStdString(rowidList(rowids)) +
                                               ") AND (" + access_.rules(relation.name).read + ") ORDER BY rowid")
                                                  .toStdString());
    return jsonRows(relation, builder.outputColumns(select), found);
}

RestService::ReadStatement RestService::readStatement(const RelationInfo& relation, const RestQuery& query) {
    SqlBuilder builder(relation);
    ReadStatement statement;
    ListStatement& list = statement.list;
    // The filter must be built before the invite is looked up: both are handed list.binds, and the
    // filter's placeholders stand first in the condition.
    const QString where = builder.where(query.where, list.binds);
    QString readable = access_.rules(relation.name).read;
    // A presented invite widens the read rule by an OR. The whole is bracketed again in the
    // condition, so the client's filter still applies to it.
    if (const QString invite = behaviours_.presentedInvite(db_.connection(), relation, query.where, list.binds);
        !invite.isEmpty())
        readable = '(' + readable + ") OR " + invite;
    list.columns = builder.selectList(query.select);
    list.table = builder.table();
    list.condition = "(" + where + ") AND (" + readable + ')';
    list.orderBy = builder.orderBy(query.order);
    QString sql = QString::fromStdString(list.sql());
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit: offset=20 alone becomes LIMIT
    // -1 OFFSET 20. The limit goes into the text of the whole statement and not into `list`, which
    // get therefore uses only when neither is given.
    if (query.limit || query.offset) {
        // Both are parsed whole numbers, so they can be written into the statement.
        sql += QStringLiteral(" LIMIT %1 OFFSET %2").arg(query.limit.value_or(-1)).arg(query.offset.value_or(0));
    }
    statement.sql = sql.toStdString();
    statement.binds = list.binds;
    return statement;
}

HttpReply RestService::get(const RelationInfo& relation, const RestRequest& request, const Caller& caller) {
    const RestQuery query = RestQuery::parse(request.params);
    SqlBuilder builder(relation);
    const auto [sql, binds, list] = readStatement(relation, query);
    const auto columns = builder.outputColumns(query.select);
    // The rows are read whole here because their number decides between a reply and an error.
    if (wantsSingleObject(request.accept))
        return rowsReply(200, jsonRows(relation, columns, db_.connection().query(sql, binds)),
                         request.accept);
    // Lists are written straight from the statement as text: building JSON objects
    // first costs more than the query itself.
    std::vector<QString> keys;
    // Runs parallel to `keys`: the same index in both belongs to the same value of a row.
    std::vector<const ColumnInfo*> infos;
    for (const SelectItem& item : columns) {
        keys.push_back(item.alias);
        infos.push_back(relation.column(item.column));
    }
    // A long list is read in ranges at once where that gives the same reply.
    if (request.method == "GET" && !query.order.empty() && !query.limit && !query.offset) {
        // The ranges are cut along the first order column, so an order is required, and a limit or
        // offset counts over the whole list, which no single range can do. For order=amount.desc
        // the leading order is descending with nulls first.
        const OrderTerm& first = query.order.front();
        const LeadingOrder leading{builder.column(first.column), first.descending, first.sortsNullsFirst()};
        if (auto reply = rangedReads_.read(list, leading, keys, infos, caller))
            return std::move(*reply);
    }
    // Shared, because a streamed reply goes on stepping the statement after get has returned.
    auto statement = std::make_shared<SqliteStatement>(db_.connection().handle(), sql);
    statement->bindAll(binds);
    return listReply(std::move(statement), std::make_shared<JsonRowsWriter>(keys, infos), caller);
}

HttpReply RestService::post(const RelationInfo& relation, const RestRequest& request, const Caller& caller) {
    const RestQuery query = RestQuery::parse(request.params);
    const Preferences prefer = parsePrefer(request.prefer);
    SqlBuilder builder(relation);
    // The result is dropped; the call is made for the builder's check of the name.
    for (const QString& c : query.onConflict) builder.column(c);
    // A conflict target must be a key the table holds; SQLite would refuse it only when
    // the statement runs, as a server error.
    if (!query.onConflict.isEmpty() && !relation.isUniqueKey(query.onConflict))
        throw ApiError(400, "42P10",
                       QStringLiteral("there is no unique or exclusion constraint matching the ON CONFLICT specification"));
    QJsonArray rows = bodyRows(request.body);
    SqliteConnection& db = db_.connection();
    std::vector<std::int64_t> rowids;
    {
        // One transaction spans the whole body, so if one row is refused none of them is
        // committed.
        WriteTransaction tx(db);
        for (QJsonValueRef value : rows) {
            QJsonObject row = value.toObject();
            requireColumns(relation, row);
            // Kept from before beforeInsert changes the row, to tell the client's values from the
            // server's.
            const QJsonObject named = row;
            behaviours_.beforeInsert(relation, row, caller);
            ConstraintErrors::checkForeignKeys(db, catalog_, relation, row);
            // What the server filled in (a fresh client_uuid, created_at, version) is for a
            // new row: a merge that meets a stored row keeps the row's own.
            const auto filledIn = [&](const QString& column) {
                // If the client sends amount and the server adds version, this is true for version
                // and false for amount.
                return !named.contains(column) || named.value(column) != row.value(column);
            };
            QStringList cols, marks, updates;
            std::vector<SqlValue> binds;
            for (auto it = row.begin(); it != row.end(); ++it) {
                cols << builder.column(it.key());
                marks << QStringLiteral("?");
                binds.push_back(ColumnValues::fromJson(relation.column(it.key()), it.value()));
                // excluded is the row the insert tried to write. With on_conflict=id and a body of
                // id and amount, amount alone is updated.
                if (!query.onConflict.contains(it.key()) && !filledIn(it.key()))
                    updates << cols.last() + " = excluded." + cols.last();
            }
            const QStringList target = query.onConflict.isEmpty() ? QStringList{relation.primaryKey} : query.onConflict;
            // Nor does a merge change what keeps its first value: it meets a stored row only
            // where that value is the one named (or none is stored yet).
            QStringList fixedNamed;
            // Grows by one test for each fixed column the client named. With 7 named, a stored 7
            // or null lets the merge go on and a stored 5 stops it.
            QString unchangedFixed;
            for (const QString& c : ServerBehaviours::fixedColumns(relation)) {
                // A target column needs no test, as the conflict itself means that its value
                // matches.
                if (!row.contains(c) || filledIn(c) || target.contains(c)) continue;
                fixedNamed << c;
                const QString stored = builder.table() + '.' + SqlBuilder::quote(c);
                unchangedFixed +=
                    " AND (" + stored + " IS NULL OR " + stored + " IS excluded." + SqlBuilder::quote(c) + ')';
            }
            // An insert without columns has to be written as DEFAULT VALUES, a form that takes no
            // ON CONFLICT clause; that is why the upsert below asks for columns.
            QString sql = cols.isEmpty() ? "INSERT INTO " + builder.table() + " DEFAULT VALUES"
                                         : "INSERT INTO " + builder.table() + " (" + cols.join(", ") + ") VALUES (" +
                                               marks.join(", ") + ')';
            const bool upsert = prefer.mergeDuplicates || prefer.ignoreDuplicates;
            // With nothing to update, for example when the body holds just the on_conflict
            // columns, a merge becomes DO NOTHING and leaves the stored row as it is.
            const bool merges = upsert && !cols.isEmpty() && !prefer.ignoreDuplicates && !updates.isEmpty();
            if (upsert && !cols.isEmpty()) {
                QStringList quotedTarget;
                for (const QString& c : target) quotedTarget << builder.column(c);
                sql += " ON CONFLICT (" + quotedTarget.join(", ") + ") DO ";
                // The row that is there must be one the caller may change (see patch).
                const QString changeable = access_.rules(relation.name).changeable();
                sql += merges ? "UPDATE SET " + updates.join(", ") + " WHERE (" + changeable + ')' + unchangedFixed
                              : QStringLiteral("NOTHING");
            }
            sql += " RETURNING rowid";
            const auto written = db.query(sql.toStdString(), binds);
            // RETURNING gives no row when the WHERE of DO UPDATE is false, so an empty result of a
            // merge means that the stored row was held back. With DO NOTHING an empty result is an
            // ordinary skip.
            if (merges && written.empty()) {
                // Tells the two causes apart: a fixed column that would change, or a row the
                // caller may not change.
                if (const QString moved = fixedValueMoved(db, relation, target, fixedNamed, row); !moved.isEmpty())
                    throw ServerBehaviours::fixedColumnChanged(relation, moved);
                throw ApiError(403, "42501",
                               QStringLiteral("new row violates row-level security policy (USING expression) for table "
                                              "\"%1\"")
                                   .arg(relation.name));
            }
            // Holds inserted and merged rows alike, but not skipped ones. Two body rows merged
            // into one stored row add its rowid twice, which an IN list takes as one.
            for (const auto& r : written) rowids.push_back(std::get<std::int64_t>(r[0]));
        }
        behaviours_.afterInsert(db, relation, rowids, caller);
        behaviours_.afterWrite(db, relation, rowids);
        // Row-level check: every written row must be one the caller may write.
        enforceWriteRule(db, relation, rowids, true, true);
        // Comes after the behaviours and the row check, so that the check has also seen what the
        // behaviours wrote.
        tx.commit();
    }
    db_.notifyChanged();
    if (!prefer.representation) return HttpReply::empty(201);
    return rowsReply(201, writtenRows(relation, query.select, rowids), request.accept);
}

HttpReply RestService::patch(const RelationInfo& relation, const RestRequest& request, const Caller& caller) {
    Q_UNUSED(caller);
    const RestQuery query = RestQuery::parse(request.params);
    const Preferences prefer = parsePrefer(request.prefer);
    SqlBuilder builder(relation);
    const QJsonArray rows = bodyRows(request.body);
    // An array holding one object passes too; an empty array does not.
    if (rows.size() != 1) throw ApiError::badRequest(QStringLiteral("an update takes one object"));
    const QJsonObject changes = rows.first().toObject();
    requireColumns(relation, changes);
    SqliteConnection& db = db_.connection();
    std::vector<std::int64_t> rowids;
    {
        WriteTransaction tx(db);
        ConstraintErrors::checkForeignKeys(db, catalog_, relation, changes);
        QStringList sets;
        std::vector<SqlValue> setBinds;
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            sets << builder.column(it.key()) + " = ?";
            setBinds.push_back(ColumnValues::fromJson(relation.column(it.key()), it.value()));
        }
        // Separate from setBinds because finding and updating are two statements. The update goes
        // by rowid, as the filter may not match afterwards: amount=eq.5 no longer finds a row that
        // was set to 6.
        std::vector<SqlValue> whereBinds;
        const QString where = builder.where(query.where, whereBinds);
        // Rows the caller cannot read are left out silently, while a row that can be read but not
        // changed fails the whole update in the check below.
        const QString target = "SELECT rowid FROM " + builder.table() + " WHERE (" + where + ") AND (" +
                               access_.rules(relation.name).read + ')';
        for (const auto& r : db.query(target.toStdString(), whereBinds)) rowids.push_back(std::get<std::int64_t>(r[0]));
        // The rows as they stand must be the caller's to change, not only as the update
        // leaves them: otherwise naming oneself the owner would be the way in.
        enforceChangeRule(db, relation, rowids, access_.rules(relation.name).manage,
                          QStringLiteral("row-level security policy forbids changing rows of table \"%1\""));
        behaviours_.beforeUpdate(db, relation, rowids, changes);
        // An empty body has nothing to set, and SET without assignments is not valid SQL.
        if (!sets.isEmpty() && !rowids.empty()) {
            db.run(("UPDATE " + builder.table() + " SET " + sets.join(", ") + " WHERE rowid IN (" +
                    QString::fromStdString(rowidList(rowids)) + ')')
                       .toStdString(),
                   setBinds);
        }
        behaviours_.afterWrite(db, relation, rowids);
        // Naming user_id brings in the owner rule as well as insertCheck. Naming wallet_id alone
        // brings in insertCheck without the owner rule, and a change of other columns is held to
        // the plain check.
        const bool ownerNamed = changes.contains("user_id");
        const bool membershipChanges = ownerNamed || changes.contains("wallet_id") || changes.contains("challenge_id");
        enforceWriteRule(db, relation, rowids, membershipChanges, ownerNamed);
        tx.commit();
    }
    // When no row matched nothing was written, so there is no change to announce.
    if (!rowids.empty()) db_.notifyChanged();
    if (!prefer.representation) return HttpReply::empty(204);
    return rowsReply(200, writtenRows(relation, query.select, rowids), request.accept);
}

HttpReply RestService::remove(const RelationInfo& relation, const RestRequest& request, const Caller& caller) {
    Q_UNUSED(caller);
    const RestQuery query = RestQuery::parse(request.params);
    const Preferences prefer = parsePrefer(request.prefer);
    SqlBuilder builder(relation);
    SqliteConnection& db = db_.connection();
    QJsonArray out;
    std::vector<std::int64_t> rowids;
    {
        WriteTransaction tx(db);
        std::vector<SqlValue> binds;
        const QString where = builder.where(query.where, binds);
        const auto columns = builder.outputColumns(query.select);
        // One query serves both purposes: the leading rowid names the rows to delete and the rest
        // becomes the reply, which could not be read once the rows are gone.
        const auto found = db.query(("SELECT rowid, " + builder.selectList(query.select) + " FROM " + builder.table() +
                                     " WHERE (" + where + ") AND (" + access_.rules(relation.name).read +
                                     ") ORDER BY rowid")
                                        .toStdString(),
                                    binds);
        for (const auto& row : found) rowids.push_back(std::get<std::int64_t>(row[0]));
        // Rows the caller sees but may not change are not deleted.
        const RowAccess::Rules& rules = access_.rules(relation.name);
        // A removal rule replaces the manage rule for deletes; without one, whoever may change a
        // row may delete it.
        enforceChangeRule(db, relation, rowids, rules.removal.isEmpty() ? rules.manage : rules.removal,
                          QStringLiteral("row-level security policy forbids deleting from table \"%1\""));
        out = jsonRows(relation, columns, found, 1);
        // Runs while the rows are still in the table.
        behaviours_.beforeDelete(db, relation, rowids);
        try {
            db.run("DELETE FROM " + builder.table().toStdString() + " WHERE rowid IN (" + rowidList(rowids) + ")");
        } catch (const SqliteError& e) {
            // A foreign key failure means that other rows still refer to one of these, and it gets
            // an error of its own. Other errors go on to handle, which translates them.
            if (e.extendedCode == SQLITE_CONSTRAINT_FOREIGNKEY)
                throw ConstraintErrors::referencedOnDelete(db, catalog_, relation, rowidList(rowids));
            throw;
        }
        tx.commit();
    }
    if (!rowids.empty()) db_.notifyChanged();
    if (!prefer.representation) return HttpReply::empty(204);
    return rowsReply(200, out, request.accept);
}
