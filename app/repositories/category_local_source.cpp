/*
 * Serves categories from the local SQLite table and keeps that copy in step with single-row
 * changes. Reads turn SQL rows into the row types used for backend data; queryForWallet can also
 * turn to the backend source when the local table has nothing for it. insertCopy, updateCopy and
 * removeCopy change the local copy through copies_ and send nothing to the backend themselves.
 */
#include "repositories/category_local_source.h"

#include "platform/sync_client/sync_database.h"
#include "repositories/category_remote_source.h"
#include "repositories/category_rows.h"
#include "repositories/local_database.h"
#include "repositories/local_sql.h"
#include "repositories/source_watches.h"

namespace {

// The order matters: insertCopy fills the first and last entries by position, so a new column
// belongs between id and created_at.
const QStringList kInsertColumns{"id", "server_id", "user_id", "title", "type", "icon_image_url", "icon_id", "wallet_id", "created_at"};
const QStringList kReadColumns{"user_id", "title", "type", "icon_data", "icon_image_url", "icon_id", "wallet_id", "created_at"};
const QStringList kUpdatableColumns{"user_id", "title", "type", "icon_image_url", "icon_id", "wallet_id"};
const int kFirstDownloadTimeoutMs = 5000;

template <typename Row>
QList<Row> rowsFromSqlite(const SqlRows& rows) {
    QList<Row> out;
    for (const QJsonObject& row : rows) out << Row(backendShapedLocalRow(row, kReadColumns));
    return out;
}

}  // namespace

CategoryLocalSource::CategoryLocalSource(LocalDatabase& database, CategoryRemoteSource& backend)
    : database_(database), backend_(backend), copies_(database, QStringLiteral("category")) {}

QCoro::Task<QList<CategoryRow>> CategoryLocalSource::queryForWallet(qint64 walletId, QString type) {
    const QList<CategoryRow> local = rowsFromSqlite<CategoryRow>(co_await database_.db().getAll(
        QStringLiteral("SELECT id AS client_uuid, * FROM category WHERE wallet_id = ? AND type = ? ORDER BY created_at ASC"),
        sqlArgs(walletId, type)));
    // An empty result may just mean that the first download has not arrived, so the backend is
    // given as a fallback, with a limit of 5000 ms. The captures are copies, apart from the
    // backend object, which has to outlive the call.
    CategoryRemoteSource* backend = &backend_;
    std::function<QCoro::Task<QList<CategoryRow>>()> fromBackend = [backend, walletId, type] {
        return backend->queryForWalletWithin(walletId, type, kFirstDownloadTimeoutMs);
    };
    co_return co_await backendWhileEmpty(local, std::move(fromBackend));
}

QCoro::Task<QList<CategoryViewRow>> CategoryLocalSource::queryViewByIds(QList<qint64> ids) {
    QVariantList args;
    // Each id is bound as an argument to its own placeholder, so both counts must agree. The ids
    // are the backend's numbers and are matched on server_id, since the id column holds the local
    // text form.
    for (qint64 id : ids) args << id;
    co_return rowsFromSqlite<CategoryViewRow>(co_await database_.db().getAll(
        QStringLiteral("SELECT * FROM category WHERE server_id IN (") + sqlPlaceholders(int(ids.size())) + QLatin1Char(')'),
        args));
}

QCoro::Task<QStringList> CategoryLocalSource::queryIconImageUrls() {
    QStringList urls;
    // DISTINCT lists an image shared by several categories once.
    for (const QJsonObject& row : co_await database_.db().getAll(QStringLiteral(
             "SELECT DISTINCT icon_image_url FROM category WHERE icon_image_url IS NOT NULL AND icon_image_url <> ''")))
        urls << row.value(QStringLiteral("icon_image_url")).toString();
    co_return urls;
}

QCoro::Task<void> CategoryLocalSource::insertCopy(CategoryRow row) {
    const QJsonObject d = row.data();
    QVariantList values = sqlArgs(localIdText(d.value(QStringLiteral("id"))));
    // Covers indexes 1 to 7 of the 9 columns. Backend rows have no server_id key, so that column
    // takes the same "id" value that was stored as text in column 0.
    for (qsizetype i = 1; i < kInsertColumns.size() - 1; ++i) {
        const QString column = kInsertColumns[i] == QLatin1String("server_id") ? QStringLiteral("id") : kInsertColumns[i];
        values << sqlArgument(d.value(column));
    }
    // created_at is converted to the local time form before it is stored, because queryForWallet
    // sorts on this column.
    values << sqlArgument(localTimeText(d.value(QStringLiteral("created_at"))));
    co_await copies_.replaceRow(kInsertColumns, values);
}

QCoro::Task<void> CategoryLocalSource::updateCopy(qint64 id, QJsonObject data) {
    // Ids and created_at are not among the updatable columns, so the list passed here does not
    // offer them for change.
    co_await copies_.updateById(kUpdatableColumns, id, data);
}

QCoro::Task<void> CategoryLocalSource::removeCopy(qint64 id) { co_await copies_.deleteById(id); }
