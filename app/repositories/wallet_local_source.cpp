/*
 * Serves wallet lists from SQLite and repeats backend writes into the local tables. Query results
 * are converted by rowsFromSqlite; the active list and the single wallet then pass through
 * backendWhileEmpty, which can replace an empty local result with the backend's, while archived
 * reads stay local. Wallet copies go through copies_, and membership copies through
 * executeWithoutUpload, so a change the backend already has is not sent to it again.
 */
#include "repositories/wallet_local_source.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "platform/sync_client/sync_database.h"
#include "repositories/category_rows.h"
#include "repositories/local_database.h"
#include "repositories/local_sql.h"
#include "repositories/source_watches.h"
#include "repositories/wallet_remote_source.h"
#include "repositories/wallet_repository.h"

namespace {

// "id" must stay first: insertCopy supplies its value separately and fills the rest from index 1,
// in this order.
const QStringList kInsertColumns{"id",           "server_id", "user_id",  "name",        "initial_balance", "currency_code",
                              "currency_symbol", "type",   "to_be_deleted", "credit_limit", "due_date",   "created_at"};
// SQLite hands these back as numbers, and rowsFromSqlite turns them into JSON booleans as the
// backend sends them.
const QStringList kTruthColumns{QStringLiteral("to_be_deleted"), QStringLiteral("is_locked"),
                                QStringLiteral("is_archived")};
// "input" is watched although viewSql does not name it, so a write there also runs the view query
// again.
const QStringList kWatchedTables{QStringLiteral("wallet"), QStringLiteral("wallet_members"), QStringLiteral("input")};
const QStringList kWalletColumns{"user_id",       "name", "initial_balance", "currency_code", "currency_symbol",
                                 "type",          "to_be_deleted", "credit_limit", "due_date"};
const QStringList kMemberColumns{"role", "join_at", "is_locked", "sequence", "is_archived", "user_name"};

// A null flag counts as not deleted and not archived. In SQL "NULL = 0" is not true, so without
// the IS NULL branches such a wallet would be in neither list. The user id is bound to the
// placeholder, never joined into the text.
QString viewSql(bool archived) {
    return QStringLiteral("SELECT * FROM wallet_view_with_members WHERE member_user_id = ? AND (to_be_deleted IS NULL OR "
                          "to_be_deleted = 0) AND ") +
           (archived ? QStringLiteral("is_archived = 1") : QStringLiteral("(is_archived IS NULL OR is_archived = 0)")) +
           QStringLiteral(" ORDER BY sequence ASC, join_wallet_date ASC");
}

WalletSource::Rows rowsFromSqlite(const SqlRows& rows) {
    WalletSource::Rows out;
    for (const QJsonObject& row : rows) out << WalletViewWithMembersRow(withTruthValues(row, kTruthColumns));
    return out;
}

// A truth value as 1/0; a date-time text stays as it is (no move to UTC).
QVariant walletLocalValue(const QString&, const QJsonValue& value) { return sqlArgument(value); }

}  // namespace

WalletLocalSource::WalletLocalSource(LocalDatabase& database, WalletRemoteSource& backend)
    : database_(database), backend_(backend), copies_(database, QStringLiteral("wallet")) {}

QCoro::Task<WalletSource::Rows> WalletLocalSource::queryView(QString userId, bool archived) {
    const Rows local = rowsFromSqlite(co_await database_.db().getAll(viewSql(archived), sqlArgs(userId)));
    // An empty archived list is returned as it is, with no question to the backend.
    if (archived) co_return local;
    // The closure takes a pointer to the backend source, which therefore has to outlive the read.
    WalletRemoteSource* backend = &backend_;
    std::function<QCoro::Task<Rows>()> fromBackend = [backend, userId] { return backend->queryView(userId, false); };
    co_return co_await backendWhileEmpty(local, std::move(fromBackend));
}

QCoro::Task<WalletSource::Rows> WalletLocalSource::queryViewById(qint64 walletId) {
    // A shared wallet has one view row per member. The CASE sorts the signed-in user's row as 0
    // and the others as 1, so LIMIT 1 keeps the own membership, or another member's row when there
    // is none.
    const Rows local = rowsFromSqlite(co_await database_.db().getAll(
        QStringLiteral("SELECT * FROM wallet_view_with_members WHERE id = ? ORDER BY CASE WHEN member_user_id = ? "
                       "THEN 0 ELSE 1 END LIMIT 1"),
        sqlArgs(walletId, signedInUserId())));
    WalletRemoteSource* backend = &backend_;
    std::function<QCoro::Task<Rows>()> fromBackend = [backend, walletId] { return backend->queryViewById(walletId); };
    co_return co_await backendWhileEmpty(local, std::move(fromBackend));
}

Stream<WalletSource::Rows> WalletLocalSource::watchView(QString userId, bool archived) {
    Stream<SqlRows> rows = database_.db().watch(viewSql(archived), sqlArgs(userId), kWatchedTables);
    if (archived) {
        std::function<Rows(const SqlRows&)> convert = rowsFromSqlite;
        return localWatch(std::move(rows), std::move(convert));
    }
    WalletRemoteSource* backend = &backend_;
    // The last list emitted, so an unchanged result is not emitted again.
    auto last = std::make_shared<std::optional<Rows>>();
    // Copies of this function share "last" through the pointer, so they compare against the same
    // list. It starts unset, which lets the first result through even when it is empty; afterwards
    // nullopt means nothing to emit. The captures live in the closure and not in the coroutine
    // frame, so the closure must outlive each call it started.
    std::function<QCoro::Task<std::optional<Rows>>(SqlRows)> map =
        [backend, userId, last](SqlRows sqlRows) -> QCoro::Task<std::optional<Rows>> {
        const Rows local = rowsFromSqlite(sqlRows);
        std::function<QCoro::Task<Rows>()> fromBackend = [backend, userId] { return backend->queryView(userId, false); };
        const Rows result = co_await backendWhileEmpty(local, std::move(fromBackend));
        if (*last && WalletRepository::sameWalletList(**last, result)) co_return std::nullopt;
        *last = result;
        co_return result;
    };
    return mappedLocalWatch(std::move(rows), std::move(map));
}

// The backend id is stored twice: for wallet 42, "id" holds the text "42" and "server_id" the
// number 42.
QCoro::Task<void> WalletLocalSource::insertCopy(WalletRow row) {
    const QJsonObject d = row.data();
    const QJsonValue toBeDeleted = d.value(QStringLiteral("to_be_deleted"));
    QVariantList values = sqlArgs(localIdText(d.value(QStringLiteral("id"))));
    // Values are appended in column order, so each lines up with its name in kInsertColumns. A
    // missing or null to_be_deleted is stored as 0.
    for (qsizetype i = 1; i < kInsertColumns.size(); ++i) {
        const QString& column = kInsertColumns[i];
        if (column == QLatin1String("server_id")) values << sqlArgument(d.value(QStringLiteral("id")));
        else if (column == QLatin1String("to_be_deleted")) values << (toBeDeleted.isBool() && toBeDeleted.toBool() ? 1 : 0);
        else if (column == QLatin1String("created_at")) values << sqlArgument(localTimeText(d.value(column)));
        else values << sqlArgument(d.value(column));
    }
    co_await copies_.replaceRow(kInsertColumns, values);
}

QCoro::Task<void> WalletLocalSource::updateCopy(qint64 walletId, QJsonObject data) {
    co_await copies_.updateById(kWalletColumns, walletId, data);
}

QCoro::Task<void> WalletLocalSource::updateMemberCopy(QJsonObject data, QString userId, qint64 walletId) {
    SqlAssignments set = sqlAssignments(data, kMemberColumns, walletLocalValue);
    // With no column to set, the statement would have an empty SET clause, which is not valid SQL.
    if (set.isEmpty()) co_return;
    // The WHERE values follow the SET values in placeholder order: setting sequence to 3 in wallet
    // 42 binds 3, 42, then the user id.
    set.values << walletId << userId;
    co_await database_.db().executeWithoutUpload(
        QStringLiteral("UPDATE wallet_members SET ") + set.joined() + QStringLiteral(" WHERE wallet_id = ? AND user_id = ?"),
        set.values);
}

QCoro::Task<void> WalletLocalSource::removeMemberCopy(QString userId, qint64 walletId) {
    co_await database_.db().executeWithoutUpload(
        QStringLiteral("DELETE FROM wallet_members WHERE wallet_id = ? AND user_id = ?"), sqlArgs(walletId, userId));
}
