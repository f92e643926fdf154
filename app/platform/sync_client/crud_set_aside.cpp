/*
 * Moves a refused transaction from the upload queue into a side table together with its error, and
 * counts the entries there. The copy and the delete share one write transaction, so they take
 * effect together.
 */
#include "platform/sync_client/crud_set_aside.h"

#include <QDateTime>

#include "platform/sync_client/sync_database.h"

QCoro::Task<void> setTransactionAside(SyncDatabase& database, qint64 transactionId, QString error) {
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    std::function<void(SqliteConnection&)> job = [transactionId, error, now](SqliteConnection& db) {
        db.execute(QStringLiteral("INSERT OR REPLACE INTO ps_crud_set_aside "
                                  "(seq, tx_id, op, table_name, row_id, data, old_data, error, set_aside_at) "
                                  "SELECT seq, tx_id, op, table_name, row_id, data, old_data, ?, ? FROM ps_crud "
                                  "WHERE tx_id = ?"),
                   {error, now, transactionId});
        // Has to follow the copy, which reads these same rows. An id that is not queued matches
        // nothing in either statement.
        db.execute(QStringLiteral("DELETE FROM ps_crud WHERE tx_id = ?"), {transactionId});
    };
    co_await database.writeTransaction(std::move(job));
}

QCoro::Task<int> setAsideEntryCount(SyncDatabase& database) {
    const SqlRows rows = co_await database.getAll(QStringLiteral("SELECT COUNT(*) AS n FROM ps_crud_set_aside"));
    co_return int(rows.value(0).value(QStringLiteral("n")).toInteger());
}
