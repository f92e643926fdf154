#include "repositories/local_mirror.h"

#include "kivo/util/log.h"
#include "platform/sync_client/sync_schema.h"
#include "repositories/local_sql.h"
#include "repositories/repository_registry.h"
#include "services/powersync/power_sync_service.h"

QCoro::Task<void> mirrorLocally(const QString& table, std::function<QCoro::Task<void>()> action) {
    if (!RepositoryRegistry::useLocalFirst(table) || !PowerSyncService::instance().initialized()) co_return;
    try {
        co_await action();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"), QStringLiteral("local mirror of %1 skipped: %2").arg(table, QString::fromUtf8(e.what())));
    }
}

QCoro::Task<void> mirrorReplaceRow(QString table, QStringList columns, QVariantList values) {
    std::function<QCoro::Task<void>()> mirror = [table, columns, values]() -> QCoro::Task<void> {
        QStringList quoted;
        for (const QString& c : columns) quoted << quoteIdentifier(c);
        co_await PowerSyncService::instance().db().executeWithoutUpload(
            QStringLiteral("INSERT OR REPLACE INTO ") + quoteIdentifier(table) + QStringLiteral(" (") +
                quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                sqlPlaceholders(int(columns.size()), QStringLiteral(", ")) + QLatin1Char(')'),
            values);
    };
    co_await mirrorLocally(table, std::move(mirror));
}

QCoro::Task<void> mirrorUpdateById(QString table, QStringList allowedColumns, qint64 id, QJsonObject data) {
    std::function<QCoro::Task<void>()> mirror = [table, allowedColumns, id, data]() -> QCoro::Task<void> {
        auto asIs = [](const QString&, const QJsonValue& value) { return sqlArgument(value); };
        SqlAssignments set = sqlAssignments(data, allowedColumns, asIs);
        if (set.isEmpty()) co_return;
        set.values << QString::number(id);
        co_await PowerSyncService::instance().db().executeWithoutUpload(
            QStringLiteral("UPDATE ") + quoteIdentifier(table) + QStringLiteral(" SET ") + set.joined() +
                QStringLiteral(" WHERE id = ?"),
            set.values);
    };
    co_await mirrorLocally(table, std::move(mirror));
}

QCoro::Task<void> mirrorDeleteById(QString table, qint64 id) {
    std::function<QCoro::Task<void>()> mirror = [table, id]() -> QCoro::Task<void> {
        co_await PowerSyncService::instance().db().executeWithoutUpload(
            QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE id = ?"),
            sqlArgs(QString::number(id)));
    };
    co_await mirrorLocally(table, std::move(mirror));
}
