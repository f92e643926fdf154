/*
 * Reads and writes transactions in the local SQLite database. List reads and watches share one
 * statement builder, which limits rows to the user's current wallets, while writes go through
 * common row helpers that take a flag for uploading. The public writes check their input and
 * throw; the copy variants call the same helpers without the upload and pass quietly over a match
 * they cannot use. Backend names are translated on the way in and out: the backend's id is
 * server_id here, and the local id is the client uuid.
 */
#include "repositories/input_local_source.h"

#include <QJsonArray>
#include <QUuid>
#include <stdexcept>

#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "kivo/util/clock.h"
#include "platform/sync_client/sync_database.h"
#include "platform/sync_client/sync_schema.h"
#include "repositories/local_database.h"
#include "repositories/local_sql.h"
#include "repositories/source_watches.h"

namespace {

// SQLite has no boolean type, so the reads name the columns whose values are to come back as true
// or false.
const QStringList kTruthColumns{QStringLiteral("is_audio"), QStringLiteral("is_onboarding"),
                                QStringLiteral("is_recurring")};
// What a local input_view watch re-runs on.
const QStringList kInputViewTables{QStringLiteral("input"),   QStringLiteral("category"),
                                   QStringLiteral("subcategory"), QStringLiteral("wallet"),
                                   QStringLiteral("profile"), QStringLiteral("wallet_members")};
// The id columns a filter may name. A column name cannot be bound as an argument and goes into the
// SQL text, so viewStatement checks it against this list.
const QStringList kViewIdColumns{QStringLiteral("wallet_id"), QStringLiteral("category_id"),
                                 QStringLiteral("subcategory_id")};

// The rows keep SQLite's typed values: the lists read them without a JSON object each.
QList<InputViewRow> viewRowsFromSqlite(const TypedRows& rows) {
    QList<InputViewRow> out;
    out.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) out.append(InputViewRow(rows.at(i)));
    return out;
}

// Rows of a wallet the user belongs to now, or of no wallet: a membership of theirs, or a
// wallet they own (the owner's membership row may not have arrived yet). The local copy
// may still hold a wallet the user has left until the sync stream takes its rows back;
// like the backend, the local road reads a wallet's rows through its membership. Two
// arguments: the user's id, twice.
const QString kInCurrentWallets = QStringLiteral(
    "(wallet_id IS NULL OR wallet_id IN (SELECT wallet_id FROM wallet_members WHERE user_id = ? "
    "UNION SELECT server_id FROM wallet WHERE user_id = ?)) ");

// The one input_view read: its statement and arguments.
struct ViewStatement {
    QString sql;
    // Arguments are matched to the question marks by position: a clause added to sql must append
    // its arguments at the same point.
    QVariantList args;
};

// Builds the statement for queryView and watchView. The ids must be set and not empty, which both
// callers check with noIds first. For category_id with ids 3 and 5 and no other filter, the
// arguments are 3, 5, user, user.
ViewStatement viewStatement(const InputViewFilter& filter, const QString& userId) {
    if (!kViewIdColumns.contains(filter.idColumn))
        throw std::invalid_argument(("not an id column of input_view: " + filter.idColumn).toStdString());
    ViewStatement s;
    // Day texts, so a bound given in UTC still names its local day; an invalid bound is open.
    s.sql = QStringLiteral("SELECT * FROM input_view WHERE ");
    // Both bounds include their day. In a zone two hours ahead of UTC, a start of 22:30 UTC on the
    // 1st is 00:30 on the 2nd, so rows from the 2nd on are read.
    if (filter.start.isValid()) {
        s.sql += QStringLiteral("date(date) >= date(?) AND ");
        s.args << filter.start.toLocalTime().date().toString(Qt::ISODate);
    }
    if (filter.end.isValid()) {
        s.sql += QStringLiteral("date(date) <= date(?) AND ");
        s.args << filter.end.toLocalTime().date().toString(Qt::ISODate);
    }
    s.sql += quoteIdentifier(filter.idColumn) + QStringLiteral(" IN (") + sqlPlaceholders(int(filter.ids->size())) +
             QStringLiteral(") AND ") + kInCurrentWallets;
    for (qint64 id : *filter.ids) s.args << id;
    // Twice, for the two question marks in kInCurrentWallets, and after the ids because that
    // condition follows the id list in the text.
    s.args << userId << userId;
    // An empty wallet list narrows nothing. When the ids are wallet ids themselves, the wallets
    // are already chosen and this list is ignored.
    if (filter.walletIds && !filter.walletIds->isEmpty() && filter.idColumn != QLatin1String("wallet_id")) {
        s.sql += QStringLiteral("AND wallet_id IN (") + sqlPlaceholders(int(filter.walletIds->size())) +
                 QStringLiteral(") ");
        for (qint64 id : *filter.walletIds) s.args << id;
    }
    // In SQL a comparison with NULL is not true, so rows without an amount drop out along with the
    // zeros.
    if (filter.withoutZeroAmounts) s.sql += QStringLiteral("AND amount != 0 ");
    if (!filter.categoryType.isEmpty()) {
        s.sql += QStringLiteral("AND category_type = ? ");
        s.args << filter.categoryType;
    }
    if (!filter.text.isEmpty()) {
        // The user's text matches itself: % and _ are not wildcards here.
        QString escaped = filter.text;
        // The backslash must be doubled first; done last, it would also double the ones added
        // before % and _. The text 5%_a becomes 5\%\_a.
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
        escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
        const QString pattern = QLatin1Char('%') + escaped + QLatin1Char('%');
        // A hit in one of the three texts is enough. The parentheses matter: AND binds tighter
        // than OR, so without them a matching category title would slip past the wallet and date
        // conditions.
        s.sql += QStringLiteral("AND (item LIKE ? ESCAPE '\\' OR category_title LIKE ? ESCAPE '\\' "
                                "OR subcategory_title LIKE ? ESCAPE '\\') ");
        s.args << pattern << pattern << pattern;
    }
    s.sql += QStringLiteral("ORDER BY date DESC, created_at DESC");
    return s;
}

// No ids means no rows. Both view reads ask this first, and it keeps viewStatement from reading a
// list that was not set.
bool noIds(const InputViewFilter& filter) { return !filter.ids || filter.ids->isEmpty(); }

// A local input row in the backend's shape: "client_uuid" the local id, "id" the
// backend id when it has one; local-only paths only when set.
InputRow inputRowFromSqlite(const QJsonObject& row) {
    QJsonObject data;
    data.insert(QStringLiteral("client_uuid"), row.value(QStringLiteral("client_uuid")));
    const QJsonValue serverId = row.value(QStringLiteral("server_id"));
    // A row the backend has not numbered yet goes out without an id, not with a null one.
    if (!serverId.isNull() && !serverId.isUndefined()) data.insert(QStringLiteral("id"), serverId);
    for (const QString& column : InputLocalSource::columns()) {
        // These two are handled apart: server_id already went out as id, and the image path is
        // added below only when it holds text.
        if (column == QLatin1String("server_id") || column == QLatin1String("image_local_path")) continue;
        if (row.contains(column)) data.insert(column, row.value(column));
    }
    data = withTruthValues(data, kTruthColumns);
    const QJsonValue localPath = row.value(QStringLiteral("image_local_path"));
    if (localPath.isString()) data.insert(QStringLiteral("image_local_path"), localPath);
    return InputRow(data);
}

// The local column a backend name stands for.
QString localColumnOf(const QString& backendName) {
    // The two names cross over: a match on id 7 looks for server_id 7, while a match on
    // client_uuid looks in the local id column.
    if (backendName == QLatin1String("id")) return QStringLiteral("server_id");
    if (backendName == QLatin1String("client_uuid")) return QStringLiteral("id");
    return backendName;
}

}  // namespace

// Keeps only a reference, so the database has to outlive this source.
InputLocalSource::InputLocalSource(LocalDatabase& database) : database_(database) {}

// Serves as write order and as the list of permitted names. A column missing here is left out by
// insertRow, makes update throw and makes whereClause refuse the match. The local id is not
// listed, as insertRow and whereClause treat it separately.
const QStringList& InputLocalSource::columns() {
    static const QStringList columns{
        "server_id",          "version",         "user_id",        "item",        "amount",
        "date",               "type",            "message_out",    "message_in",  "category_id",
        "wallet_id",          "source_wallet_id", "destination_wallet_id", "linking_transfer_id", "is_audio",
        "is_onboarding",      "savings_id",      "linking_savings_id", "debt_id", "linking_debt_id",
        "loan_id",            "linking_loan_id", "image_url",      "note",        "challenge_id",
        "subcategory_id",     "is_recurring",    "created_at",     "image_local_path", "original_amount",
        "original_currency",  "exchange_rate"};
    return columns;
}

// Used for stored values and for the values of a match alike, so a match on a date with a time of
// day still finds the stored day. Null and undefined become an empty QVariant, which is bound as
// NULL.
QVariant InputLocalSource::toSqlite(const QString& column, const QJsonValue& value) {
    if (value.isNull() || value.isUndefined()) return QVariant();
    if (column == QLatin1String("date") && value.isString()) {
        // The calendar day only: a date-time text keeps its first ten characters.
        const QString text = value.toString();
        return text.size() > 10 ? text.left(10) : text;
    }
    if (column == QLatin1String("created_at") && value.isString()) {
        // Kept in UTC because created_at is sorted and compared as text; texts with different
        // offsets would not sort by time.
        const QJsonValue utc = utcTimeText(value);
        return utc.toString();
    }
    return sqlArgument(value);
}

// Guards the updates and deletes. An empty match would leave the WHERE clause without a condition,
// and a null would be compared with =, which is true for no row in SQL.
bool InputLocalSource::isSafeMatch(const QJsonObject& match) {
    if (match.isEmpty()) return false;
    for (auto it = match.begin(); it != match.end(); ++it) {
        if (it.value().isNull() || it.value().isUndefined()) return false;
        if (it.value().isArray() && it.value().toArray().isEmpty()) return false;
    }
    return true;
}

// Joins the entries with AND. A challenge_id of ["a", "b"] with a type of "x" asks for either
// challenge and that type, with the values "a", "b", "x" in this order.
std::optional<InputLocalSource::Where> InputLocalSource::whereClause(const QJsonObject& match) {
    if (!isSafeMatch(match)) return std::nullopt;
    Where where;
    QStringList parts;
    for (auto it = match.begin(); it != match.end(); ++it) {
        // Translated before the check, so client_uuid passes as the local id. One unknown name
        // refuses the whole match; dropping just that condition would widen the match to more
        // rows.
        const QString column = localColumnOf(it.key());
        // Never a name from outside unchecked.
        if (column != QLatin1String("id") && !columns().contains(column)) return std::nullopt;
        if (it.value().isArray()) {
            const QJsonArray items = it.value().toArray();
            parts << quoteIdentifier(column) + QStringLiteral(" IN (") + sqlPlaceholders(int(items.size())) +
                         QLatin1Char(')');
            for (const QJsonValue& item : items) where.values << toSqlite(column, item);
        } else {
            parts << quoteIdentifier(column) + QStringLiteral(" = ?");
            where.values << toSqlite(column, it.value());
        }
    }
    where.clause = parts.join(QStringLiteral(" AND "));
    return where;
}

QCoro::Task<QList<InputViewRow>> InputLocalSource::queryView(InputViewFilter filter) {
    if (noIds(filter)) co_return QList<InputViewRow>{};
    const ViewStatement s = viewStatement(filter, signedInUserId());
    co_return viewRowsFromSqlite(co_await database_.db().getAllTyped(s.sql, s.args, kTruthColumns));
}

Stream<QList<InputViewRow>> InputLocalSource::watchView(InputViewFilter filter) {
    if (noIds(filter)) return RepositoryStream<QList<InputViewRow>>::just({});
    // The user's id is bound when the watch is made. The stream keeps it, so another user needs a
    // new watch.
    const ViewStatement s = viewStatement(filter, signedInUserId());
    std::function<QList<InputViewRow>(const TypedRows&)> convert = viewRowsFromSqlite;
    return localWatch(database_.db().watchTyped(s.sql, s.args, kInputViewTables, kTruthColumns), std::move(convert));
}

QCoro::Task<std::optional<InputRow>> InputLocalSource::queryOne(QString key, QJsonValue value) {
    // The alias brings the local id out as client_uuid, where inputRowFromSqlite looks for it.
    const auto row = co_await database_.db().getOptional(
        QStringLiteral("SELECT id AS client_uuid, * FROM input WHERE ") + quoteIdentifier(localColumnOf(key)) +
            QStringLiteral(" = ?"),
        sqlArgs(sqlArgument(value)));
    co_return row ? std::optional<InputRow>(inputRowFromSqlite(*row)) : std::nullopt;
}

// Looks for transfers recorded in the wallet that also name it as their destination, hence the id
// bound twice.
QCoro::Task<std::optional<QDateTime>> InputLocalSource::queryLatestTransferInDate(qint64 walletId) {
    const auto row = co_await database_.db().getOptional(
        QStringLiteral("SELECT MAX(date) AS d FROM input WHERE wallet_id = ? AND type = 'Transfer' AND "
                       "destination_wallet_id = ?"),
        sqlArgs(walletId, walletId));
    const QJsonValue d = row ? row->value(QStringLiteral("d")) : QJsonValue();
    // MAX yields a row even when nothing matched, with NULL in it, so the value has to be tested
    // and not just the row.
    if (!d.isString()) co_return std::nullopt;
    co_return supaParseDateTime(d.toString());
}

// Times of the user's own entries, without recurring and onboarding ones. The statement asks for
// no order, so callers cannot count on one.
QCoro::Task<QList<QDateTime>> InputLocalSource::queryLogTimesSince(QString userId, QString sinceDay) {
    // COALESCE counts a missing flag as 0; a bare NULL = 0 is not true and would lose those rows.
    // The last two arguments belong to kInCurrentWallets.
    const SqlRows rows = co_await database_.db().getAll(
        QStringLiteral("SELECT created_at FROM input WHERE user_id = ? AND created_at >= ? AND "
                       "COALESCE(is_recurring, 0) = 0 AND COALESCE(is_onboarding, 0) = 0 AND ") +
            kInCurrentWallets,
        sqlArgs(userId, sinceDay, userId, userId));
    QList<QDateTime> times;
    for (const QJsonObject& row : rows) {
        // A time that cannot be parsed is left out, so the list can be shorter than the rows read.
        if (auto at = supaParseDateTime(row.value(QStringLiteral("created_at")).toString())) times.append(*at);
    }
    co_return times;
}

QCoro::Task<InputRow> InputLocalSource::insert(QJsonObject data) { co_return co_await insertRow(data, true); }
QCoro::Task<void> InputLocalSource::insertCopy(QJsonObject data) { co_await insertRow(data, false); }

QCoro::Task<void> InputLocalSource::update(QJsonObject match, QJsonObject data) {
    // Tolerated in the data but not written: updateRows allows only names from columns(), which
    // lacks the first two, and takes version off that list.
    static const QStringList skipped{QStringLiteral("id"), QStringLiteral("client_uuid"), QStringLiteral("version")};
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (!skipped.contains(it.key()) && !columns().contains(it.key()))
            throw std::invalid_argument(("not a column of the local input table: " + it.key()).toStdString());
    }
    // Checked here because updateRows returns without a word on the same match, and a caller would
    // take that for a finished update.
    if (!whereClause(match)) throw std::invalid_argument("not a safe match of local input rows");
    co_await updateRows(match, data, true);
}

QCoro::Task<void> InputLocalSource::updateCopy(QJsonObject match, QJsonObject data) {
    co_await updateRows(match, data, false);
}

QCoro::Task<void> InputLocalSource::remove(QJsonObject match) {
    // As in update, the throw makes up for the silent return in removeRows.
    if (!whereClause(match)) throw std::invalid_argument("not a safe match of local input rows");
    co_await removeRows(match, true);
}

QCoro::Task<void> InputLocalSource::removeCopy(QJsonObject match) { co_await removeRows(match, false); }

// The one place where a write either joins the upload queue or bypasses it. The text and values
// are taken by value, so they live as long as the coroutine.
QCoro::Task<void> InputLocalSource::write(QString sql, QVariantList values, bool upload) {
    SyncDatabase& db = database_.db();
    if (upload) {
        co_await db.execute(sql, values);
    } else {
        co_await db.executeWithoutUpload(sql, values);
    }
}

QCoro::Task<InputRow> InputLocalSource::insertRow(QJsonObject data, bool upload) {
    const QJsonValue given = data.value(QStringLiteral("client_uuid"));
    // A client_uuid that is given is kept, so the row is stored under the id the caller already
    // knows. Missing, empty or non-text ones get a new uuid.
    const QString clientUuid = given.isString() && !given.toString().isEmpty()
                                   ? given.toString()
                                   : QUuid::createUuid().toString(QUuid::WithoutBraces);
    data.insert(QStringLiteral("client_uuid"), clientUuid);
    // Affects only the returned row: the local id is written from clientUuid, and id is not among
    // columns().
    data.remove(QStringLiteral("id"));
    const QJsonValue createdAt = data.value(QStringLiteral("created_at"));
    // Lists sort by created_at within a day, so a null counts as missing here and gets the present
    // time.
    if (createdAt.isNull() || createdAt.isUndefined())
        data.insert(QStringLiteral("created_at"), supaDateTimeText(Clock::instance().nowUtc()));
    // Names and values grow side by side from here on; each name needs its value at the same
    // position.
    QStringList names{QStringLiteral("id")};
    QVariantList values = sqlArgs(clientUuid);
    for (const QString& column : columns()) {
        // A key that is absent leaves its column out of the statement, whereas a key holding null
        // writes NULL.
        if (!data.contains(column)) continue;
        names << quoteIdentifier(column);
        values << toSqlite(column, data.value(column));
    }
    co_await write(QStringLiteral("INSERT INTO input (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       sqlPlaceholders(int(names.size()), QStringLiteral(", ")) + QLatin1Char(')'),
                   values, upload);
    // Made from the data and not read back: a date given with a time keeps it in this row, while
    // the table holds the day alone.
    co_return InputRow(data);
}

QCoro::Task<void> InputLocalSource::updateRows(QJsonObject match, QJsonObject data, bool upload) {
    QStringList allowed = columns();
    // An update never writes version, even when a copy of a backend row brings one.
    allowed.removeAll(QStringLiteral("version"));
    SqlAssignments set = sqlAssignments(data, allowed, &InputLocalSource::toSqlite);
    // With no column left to set, the UPDATE would have an empty SET list, which is not valid SQL.
    if (set.isEmpty()) co_return;
    const std::optional<Where> where = whereClause(match);
    if (!where) co_return;
    // SET stands before WHERE in the text, so its values come first: setting item to "Tea" where
    // id is 7 binds "Tea", then 7.
    set.values << where->values;
    co_await write(QStringLiteral("UPDATE input SET ") + set.joined() + QStringLiteral(" WHERE ") + where->clause,
                   set.values, upload);
}

QCoro::Task<void> InputLocalSource::removeRows(QJsonObject match, bool upload) {
    const std::optional<Where> where = whereClause(match);
    // Reached by removeCopy with an unusable match: nothing is deleted, where a DELETE without its
    // condition would empty the table.
    if (!where) co_return;
    co_await write(QStringLiteral("DELETE FROM input WHERE ") + where->clause, where->values, upload);
}
