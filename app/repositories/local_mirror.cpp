/*
 * Repeats finished backend writes in the local database, with every row step funnelled through
 * run(). Each step packs its statement into a coroutine lambda, and run() decides whether it is
 * executed and catches what it throws. The gate and the error handling therefore live in one
 * place, and a new kind of step should go through run() as well.
 */
#include "repositories/local_mirror.h"

#include "kivo/util/log.h"
#include "platform/sync_client/sync_database.h"
#include "platform/sync_client/sync_schema.h"
#include "repositories/local_sql.h"

LocalMirror::LocalMirror(RepositoryContext context, QString table) : context_(std::move(context)), table_(std::move(table)) {}

QCoro::Task<void> LocalMirror::run(std::function<QCoro::Task<void>(SyncDatabase&)> action) {
    // The table must be local-first and the database open before db() may be called; otherwise the
    // action is dropped without a log line.
    if (!context_.localFirst() || !context_.local->isOpen()) co_return;
    try {
        // The action is a parameter held in this coroutine's frame, so the lambda and its captures
        // outlive the awaited work, which reads them after each suspension.
        co_await action(context_.local->db());
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"), QStringLiteral("local mirror of %1 skipped: %2").arg(table_, QString::fromUtf8(e.what())));
    }
}

QCoro::Task<void> LocalMirror::replaceRow(QStringList columns, QVariantList values) {
    // Copied into a local so that the lambda captures the name itself and not this object.
    const QString table = table_;
    std::function<QCoro::Task<void>(SyncDatabase&)> mirror = [table, columns, values](SyncDatabase& db) -> QCoro::Task<void> {
        QStringList quoted;
        for (const QString& c : columns) quoted << quoteIdentifier(c);
        // Columns and values pair up by position and must be equally long. A mismatch makes the
        // statement fail, which shows up as a logged skip and not as an error to the caller.
        co_await db.executeWithoutUpload(
            QStringLiteral("INSERT OR REPLACE INTO ") + quoteIdentifier(table) + QStringLiteral(" (") +
                quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                sqlPlaceholders(int(columns.size()), QStringLiteral(", ")) + QLatin1Char(')'),
            values);
    };
    co_await run(std::move(mirror));
}

QCoro::Task<void> LocalMirror::updateById(QStringList allowedColumns, qint64 id, QJsonObject data) {
    const QString table = table_;
    std::function<QCoro::Task<void>(SyncDatabase&)> mirror = [table, allowedColumns, id,
                                                              data](SyncDatabase& db) -> QCoro::Task<void> {
        auto asIs = [](const QString&, const QJsonValue& value) { return sqlArgument(value); };
        SqlAssignments set = sqlAssignments(data, allowedColumns, asIs);
        // Data made up of backend-only keys leaves nothing to set, and an UPDATE without
        // assignments would not parse.
        if (set.isEmpty()) co_return;
        set.values << QString::number(id);
        co_await db.executeWithoutUpload(QStringLiteral("UPDATE ") + quoteIdentifier(table) + QStringLiteral(" SET ") +
                                             set.joined() + QStringLiteral(" WHERE id = ?"),
                                         set.values);
    };
    co_await run(std::move(mirror));
}

QCoro::Task<void> LocalMirror::deleteById(qint64 id) {
    const QString table = table_;
    std::function<QCoro::Task<void>(SyncDatabase&)> mirror = [table, id](SyncDatabase& db) -> QCoro::Task<void> {
        // The id is bound as decimal text to match the local id column. A row that is not there is
        // no error; the statement then deletes nothing.
        co_await db.executeWithoutUpload(
            QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE id = ?"),
            sqlArgs(QString::number(id)));
    };
    co_await run(std::move(mirror));
}
