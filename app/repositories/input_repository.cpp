#include "repositories/input_repository.h"

#include <QJsonArray>
#include <QUuid>
#include <stdexcept>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/util/clock.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/remote_config/remote_config_util.h"
#include "platform/sync_client/sync_schema.h"
#include "repositories/local_mirror.h"
#include "repositories/local_sql.h"
#include "repositories/repository_registry.h"
#include "repositories/repository_stream.h"
#include "repositories/upgradable_stream.h"
#include "services/powersync/power_sync_service.h"

namespace {

const QString kTable = QStringLiteral("input");
const QStringList kTruthColumns{QStringLiteral("is_audio"), QStringLiteral("is_onboarding"),
                                QStringLiteral("is_recurring")};
// What a local input_view watch re-runs on.
const QStringList kInputViewTables{QStringLiteral("input"),   QStringLiteral("category"),
                                   QStringLiteral("subcategory"), QStringLiteral("wallet"),
                                   QStringLiteral("profile"), QStringLiteral("wallet_members")};
const QString kOrder = QStringLiteral("ORDER BY date DESC, created_at DESC");

std::function<void()>& milestoneRecheck() {
    static std::function<void()> recheck;
    return recheck;
}

QString newClientUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString dayText(const QDateTime& moment) { return supaDateTimeText(moment); }

QVariantList idArguments(const QList<qint64>& ids) {
    QVariantList out;
    for (qint64 id : ids) out << id;
    return out;
}

QList<QJsonValue> idValues(const QList<qint64>& ids) {
    QList<QJsonValue> out;
    for (qint64 id : ids) out << QJsonValue(id);
    return out;
}

QList<InputViewRow> viewRowsFromSqlite(const SqlRows& rows) {
    QList<InputViewRow> out;
    for (const QJsonObject& row : rows) out << InputViewRow(withTruthValues(row, kTruthColumns));
    return out;
}

// A local input row in the backend's shape: "client_uuid" the local id, "id" the
// backend id when it has one; local-only paths only when set.
InputRow inputRowFromSqlite(const QJsonObject& row) {
    QJsonObject data;
    data.insert(QStringLiteral("client_uuid"), row.value(QStringLiteral("client_uuid")));
    const QJsonValue serverId = row.value(QStringLiteral("server_id"));
    if (!serverId.isNull() && !serverId.isUndefined()) data.insert(QStringLiteral("id"), serverId);
    for (const QString& column : InputRepository::localColumns()) {
        if (column == QLatin1String("server_id") || column == QLatin1String("image_local_path")) continue;
        if (row.contains(column)) data.insert(column, row.value(column));
    }
    data = withTruthValues(data, kTruthColumns);
    const QJsonValue localPath = row.value(QStringLiteral("image_local_path"));
    if (localPath.isString()) data.insert(QStringLiteral("image_local_path"), localPath);
    return InputRow(data);
}

PostgrestQuery applyMatch(PostgrestQuery query, const QJsonObject& match) {
    for (auto it = match.begin(); it != match.end(); ++it) {
        if (it.value().isArray()) {
            QList<QJsonValue> values;
            for (const QJsonValue& v : it.value().toArray()) values << v;
            query.inFilter(it.key(), values);
        } else {
            query.eq(it.key(), it.value());
        }
    }
    return query;
}

}  // namespace

const QStringList& InputRepository::localColumns() {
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

QVariant InputRepository::toSqlite(const QString& column, const QJsonValue& value) {
    if (value.isNull() || value.isUndefined()) return QVariant();
    if (column == QLatin1String("date") && value.isString()) {
        // The calendar day only: a date-time text keeps its first ten characters.
        const QString text = value.toString();
        return text.size() > 10 ? text.left(10) : text;
    }
    if (column == QLatin1String("created_at") && value.isString()) {
        const QJsonValue utc = utcTimeText(value);
        return utc.toString();
    }
    return sqlArgument(value);
}

void InputRepository::setMilestoneRecheck(std::function<void()> recheck) { milestoneRecheck() = std::move(recheck); }

bool InputRepository::localFirst() { return RepositoryRegistry::useLocalFirst(kTable); }

bool InputRepository::isSafeMatch(const QJsonObject& match) {
    if (match.isEmpty()) return false;
    for (auto it = match.begin(); it != match.end(); ++it) {
        if (it.value().isNull() || it.value().isUndefined()) return false;
        if (it.value().isArray() && it.value().toArray().isEmpty()) return false;
    }
    return true;
}

std::optional<InputRepository::LocalWhere> InputRepository::localWhereClause(const QJsonObject& match) {
    if (!isSafeMatch(match)) return std::nullopt;
    LocalWhere where;
    QStringList parts;
    for (auto it = match.begin(); it != match.end(); ++it) {
        const QString column = it.key() == QLatin1String("id") ? QStringLiteral("server_id") : it.key();
        if (!localColumns().contains(column)) return std::nullopt;  // never a name from outside unchecked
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

// Queries

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputView(QDateTime start, QDateTime end, WalletIds walletIds) {
    if (localFirst()) {
        if (!walletIds || walletIds->isEmpty()) co_return QList<InputViewRow>{};
        const QString sql = QStringLiteral("SELECT * FROM input_view WHERE date(date) >= date(?) AND date(date) <= date(?) "
                                           "AND wallet_id IN (") +
                            sqlPlaceholders(int(walletIds->size())) + QStringLiteral(") AND amount != 0 ") + kOrder;
        QVariantList args = sqlArgs(dayText(start), dayText(end));
        args << idArguments(*walletIds);
        const SqlRows rows = co_await PowerSyncService::instance().db().getAll(sql, args);
        co_return viewRowsFromSqlite(rows);
    }
    const QString from = dayText(start), to = dayText(end);
    const QList<QJsonValue> ids = walletIds ? idValues(*walletIds) : QList<QJsonValue>{};
    ApplyQuery apply = [from, to, ids](PostgrestQuery q) {
        q.gte(QStringLiteral("date"), from).lte(QStringLiteral("date"), to);
        if (!ids.isEmpty()) q.inFilter(QStringLiteral("wallet_id"), ids);
        q.neq(QStringLiteral("amount"), 0);
        q.order(QStringLiteral("date"), false).order(QStringLiteral("created_at"), false);
        return q;
    };
    co_return co_await InputViewTable().queryRows(std::move(apply));
}

Stream<QList<InputViewRow>> InputRepository::watchInputView(QDateTime start, QDateTime end, WalletIds walletIds) {
    if (localFirst()) {
        if (!walletIds || walletIds->isEmpty()) return RepositoryStream<QList<InputViewRow>>::just({});
        return watchInputViewLocal(start, end, *walletIds);
    }
    return watchInputViewUpgradable(start, end, walletIds);
}

Stream<QList<InputViewRow>> InputRepository::watchInputViewLocal(QDateTime start, QDateTime end, QList<qint64> walletIds) {
    const QString sql = QStringLiteral("SELECT * FROM input_view WHERE date(date) >= date(?) AND date(date) <= date(?) "
                                       "AND wallet_id IN (") +
                        sqlPlaceholders(int(walletIds.size())) + QStringLiteral(") AND amount != 0 ") + kOrder;
    QVariantList args = sqlArgs(dayText(start), dayText(end));
    args << idArguments(walletIds);
    Stream<SqlRows> source = PowerSyncService::instance().db().watch(sql, args, kInputViewTables);
    return RepositoryStream<QList<InputViewRow>>::create(
        [source](RepositoryStream<QList<InputViewRow>>::Ptr out) -> QCoro::Task<void> {
            std::function<QCoro::Task<std::optional<QList<InputViewRow>>>(SqlRows)> map =
                [](SqlRows rows) -> QCoro::Task<std::optional<QList<InputViewRow>>> {
                co_return viewRowsFromSqlite(rows);
            };
            out->follow(source, std::move(map));
            co_return;
        });
}

Stream<QList<InputViewRow>> InputRepository::watchInputViewUpgradable(QDateTime start, QDateTime end, WalletIds walletIds) {
    std::function<QCoro::Task<QList<InputViewRow>>()> fromBackend = [this, start, end, walletIds] {
        return queryInputView(start, end, walletIds);
    };
    std::function<Stream<QList<InputViewRow>>()> local = [this, start, end, walletIds] {
        if (!walletIds || walletIds->isEmpty()) return RepositoryStream<QList<InputViewRow>>::just({});
        return watchInputViewLocal(start, end, *walletIds);
    };
    return upgradableStream(kTable, true, std::move(fromBackend), std::move(local));
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputViewByCategories(QList<qint64> categoryIds, QDateTime start,
                                                                             QDateTime end) {
    co_return co_await queryInputViewByColumn(QStringLiteral("category_id"), categoryIds, start, end);
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputViewBySubcategories(QDateTime start, QDateTime end,
                                                                                QList<qint64> subcategoryIds) {
    co_return co_await queryInputViewByColumn(QStringLiteral("subcategory_id"), subcategoryIds, start, end);
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputViewByColumn(QString column, QList<qint64> ids,
                                                                         QDateTime start, QDateTime end) {
    if (ids.isEmpty()) co_return QList<InputViewRow>{};
    if (localFirst()) {
        const QString sql = QStringLiteral("SELECT * FROM input_view WHERE date(date) >= date(?) AND date(date) <= date(?) AND ") +
                            quoteIdentifier(column) + QStringLiteral(" IN (") + sqlPlaceholders(int(ids.size())) +
                            QStringLiteral(") ") + kOrder;
        QVariantList args = sqlArgs(dayText(start), dayText(end));
        args << idArguments(ids);
        co_return viewRowsFromSqlite(co_await PowerSyncService::instance().db().getAll(sql, args));
    }
    const QString from = dayText(start), to = dayText(end);
    const QList<QJsonValue> values = idValues(ids);
    ApplyQuery apply = [column, values, from, to](PostgrestQuery q) {
        q.inFilter(column, values).gte(QStringLiteral("date"), from).lte(QStringLiteral("date"), to);
        q.order(QStringLiteral("date"), false).order(QStringLiteral("created_at"), false);
        return q;
    };
    co_return co_await InputViewTable().queryRows(std::move(apply));
}

QCoro::Task<QList<InputViewRow>> InputRepository::searchInputView(QString text, WalletIds walletIds,
                                                                  std::optional<QDateTime> start,
                                                                  std::optional<QDateTime> end) {
    const QDateTime from = start.value_or(localDayStart(QDate(2020, 1, 1)));
    const QDateTime to = end.value_or(localDayStart(QDate(2030, 12, 31)));
    if (localFirst()) {
        if (!walletIds || walletIds->isEmpty()) co_return QList<InputViewRow>{};
        QString sql = QStringLiteral("SELECT * FROM input_view WHERE date(date) >= date(?) AND date(date) <= date(?) "
                                     "AND wallet_id IN (") +
                      sqlPlaceholders(int(walletIds->size())) + QStringLiteral(") ");
        QVariantList args = sqlArgs(dayText(from), dayText(to));
        args << idArguments(*walletIds);
        if (!text.isEmpty()) {
            // The user's text matches itself: % and _ are not wildcards here.
            QString escaped = text;
            escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
            escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
            const QString pattern = QLatin1Char('%') + escaped + QLatin1Char('%');
            sql += QStringLiteral("AND (item LIKE ? ESCAPE '\\' OR category_title LIKE ? ESCAPE '\\' "
                                  "OR subcategory_title LIKE ? ESCAPE '\\') ");
            args << pattern << pattern << pattern;
        }
        sql += kOrder;
        co_return viewRowsFromSqlite(co_await PowerSyncService::instance().db().getAll(sql, args));
    }
    const QString fromText = dayText(from), toText = dayText(to);
    const QList<QJsonValue> ids = walletIds ? idValues(*walletIds) : QList<QJsonValue>{};
    ApplyQuery apply = [fromText, toText, ids, text](PostgrestQuery q) {
        q.gte(QStringLiteral("date"), fromText).lte(QStringLiteral("date"), toText);
        if (!ids.isEmpty()) q.inFilter(QStringLiteral("wallet_id"), ids);
        if (!text.isEmpty()) {
            // One quoted value, so the filter syntax's own characters match literally.
            const QString value = PostgrestQuery::quotedValueText(QLatin1Char('%') + text + QLatin1Char('%'));
            QStringList conditions;
            for (const char* column : {"item", "category_title", "subcategory_title", "user_name"})
                conditions << QString::fromLatin1(column) + QStringLiteral(".ilike.") + value;
            q.or_(conditions.join(QLatin1Char(',')));
        }
        q.order(QStringLiteral("date"), false).order(QStringLiteral("created_at"), false);
        return q;
    };
    co_return co_await InputViewTable().queryRows(std::move(apply));
}

QCoro::Task<std::optional<InputRow>> InputRepository::queryOne(QString localColumn, QString backendColumn,
                                                            QJsonValue value) {
    if (localFirst()) {
        const auto row = co_await PowerSyncService::instance().db().getOptional(
            QStringLiteral("SELECT id AS client_uuid, * FROM input WHERE ") + quoteIdentifier(localColumn) +
                QStringLiteral(" = ?"),
            sqlArgs(sqlArgument(value)));
        co_return row ? std::optional<InputRow>(inputRowFromSqlite(*row)) : std::nullopt;
    }
    ApplyQuery apply = [backendColumn, value](PostgrestQuery q) { return q.eq(backendColumn, value); };
    co_return co_await InputTable().queryMaybeRow(std::move(apply));
}

QCoro::Task<std::optional<InputRow>> InputRepository::queryByServerId(qint64 id) {
    co_return co_await queryOne(QStringLiteral("server_id"), QStringLiteral("id"), id);
}

QCoro::Task<std::optional<InputRow>> InputRepository::queryByClientUuid(QString clientUuid) {
    co_return co_await queryOne(QStringLiteral("id"), QStringLiteral("client_uuid"), clientUuid);
}

QCoro::Task<std::optional<QDateTime>> InputRepository::queryLatestTransferInDate(qint64 walletId) {
    if (localFirst()) {
        const auto row = co_await PowerSyncService::instance().db().getOptional(
            QStringLiteral("SELECT MAX(date) AS d FROM input WHERE wallet_id = ? AND type = 'Transfer' AND "
                           "destination_wallet_id = ?"), sqlArgs(walletId, walletId));
        const QJsonValue d = row ? row->value(QStringLiteral("d")) : QJsonValue();
        if (!d.isString()) co_return std::nullopt;
        co_return supaParseDateTime(d.toString());
    }
    ApplyQuery apply = [walletId](PostgrestQuery q) {
        q.eq(QStringLiteral("wallet_id"), walletId)
            .eq(QStringLiteral("type"), QStringLiteral("Transfer"))
            .eq(QStringLiteral("destination_wallet_id"), walletId)
            .order(QStringLiteral("date"), false);
        return q;
    };
    const std::optional<InputRow> row = co_await InputTable().queryMaybeRow(std::move(apply));
    co_return row ? row->date() : std::nullopt;
}

QCoro::Task<QList<InputRow>> InputRepository::queryRows(ApplyQuery filter) {
    co_return co_await InputTable().queryRows(std::move(filter));
}

// Writes

QCoro::Task<InputRow> InputRepository::insertLocal(QJsonObject data, bool upload) {
    const QJsonValue given = data.value(QStringLiteral("client_uuid"));
    const QString clientUuid = given.isString() && !given.toString().isEmpty() ? given.toString() : newClientUuid();
    data.insert(QStringLiteral("client_uuid"), clientUuid);
    data.remove(QStringLiteral("id"));
    const QJsonValue createdAt = data.value(QStringLiteral("created_at"));
    if (createdAt.isNull() || createdAt.isUndefined())
        data.insert(QStringLiteral("created_at"), supaDateTimeText(Clock::instance().nowUtc()));
    QStringList columns{QStringLiteral("id")};
    QVariantList values = sqlArgs(clientUuid);
    for (const QString& column : localColumns()) {
        if (!data.contains(column)) continue;
        columns << quoteIdentifier(column);
        values << toSqlite(column, data.value(column));
    }
    const QString sql = QStringLiteral("INSERT INTO input (") + columns.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + sqlPlaceholders(int(columns.size()), QStringLiteral(", ")) +
                        QLatin1Char(')');
    SyncDatabase& db = PowerSyncService::instance().db();
    if (upload) {
        co_await db.execute(sql, values);
    } else {
        co_await db.executeWithoutUpload(sql, values);
    }
    co_return InputRow(data);
}

QCoro::Task<void> InputRepository::updateLocal(const QString& whereColumn, QVariant whereValue, QJsonObject data,
                                               bool upload) {
    static const QStringList skipped{QStringLiteral("id"), QStringLiteral("client_uuid"), QStringLiteral("version")};
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (!skipped.contains(it.key()) && !localColumns().contains(it.key()))
            throw std::invalid_argument(("not a column of the local input table: " + it.key()).toStdString());
    }
    QStringList allowed = localColumns();
    for (const QString& s : skipped) allowed.removeAll(s);
    SqlAssignments set = sqlAssignments(data, allowed, &InputRepository::toSqlite);
    if (set.isEmpty()) co_return;
    const QString sql = QStringLiteral("UPDATE input SET ") + set.joined() + QStringLiteral(" WHERE ") +
                        quoteIdentifier(whereColumn) + QStringLiteral(" = ?");
    set.values << whereValue;
    SyncDatabase& db = PowerSyncService::instance().db();
    if (upload) {
        co_await db.execute(sql, set.values);
    } else {
        co_await db.executeWithoutUpload(sql, set.values);
    }
}

void InputRepository::flagMilestoneRecheck(const QJsonObject& data) {
    for (const char* key : {"savings_id", "debt_id", "linking_savings_id", "linking_debt_id"}) {
        const QJsonValue v = data.value(QLatin1String(key));
        if (!v.isNull() && !v.isUndefined()) {
            if (milestoneRecheck()) milestoneRecheck()();
            return;
        }
    }
}

QCoro::Task<InputRow> InputRepository::insert(QJsonObject data, QString source) {
    std::optional<InputRow> row;
    if (localFirst()) {
        row = co_await insertLocal(data, true);
    } else {
        row = co_await InputTable().insert(data);
    }
    if (source != QLatin1String("import")) {
        const QJsonValue type = data.value(QStringLiteral("type"));
        DovraAnalytics::transactionAdded(source, type.isString() ? std::optional<QString>(type.toString()) : std::nullopt);
    }
    flagMilestoneRecheck(data);
    co_return *row;
}

QCoro::Task<InputRow> InputRepository::insertOnlineMirrored(QJsonObject data, QString source,
                                                            std::optional<QString> analyticsInputMode,
                                                            std::optional<QString> analyticsText,
                                                            std::optional<bool> analyticsIsUncategorised) {
    const QJsonValue given = data.value(QStringLiteral("client_uuid"));
    const QString clientUuid = given.isString() && !given.toString().isEmpty() ? given.toString() : newClientUuid();
    QJsonObject withUuid = data;
    withUuid.insert(QStringLiteral("client_uuid"), clientUuid);
    const InputRow stored = co_await InputTable().insert(withUuid);
    QJsonObject local = withUuid;
    local.insert(QStringLiteral("server_id"), stored.data().value(QStringLiteral("id")));
    local.insert(QStringLiteral("created_at"), utcTimeText(stored.data().value(QStringLiteral("created_at"))));
    // The backend holds the row already: the local copy must not be uploaded again.
    std::function<QCoro::Task<void>()> mirror = [this, local]() -> QCoro::Task<void> {
        co_await insertLocal(local, false);
    };
    co_await mirrorLocally(kTable, std::move(mirror));
    if (source != QLatin1String("import")) {
        const QJsonValue type = data.value(QStringLiteral("type"));
        DovraAnalytics::transactionAdded(source, type.isString() ? std::optional<QString>(type.toString()) : std::nullopt,
                                         analyticsInputMode, analyticsIsUncategorised, analyticsText);
    }
    flagMilestoneRecheck(data);
    co_return stored;
}

QCoro::Task<void> InputRepository::updateByServerId(qint64 id, QJsonObject data) {
    if (localFirst()) {
        co_await updateLocal(QStringLiteral("server_id"), id, data, true);
        co_return;
    }
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await InputTable().update(data, std::move(match));
}

QCoro::Task<QList<InputRow>> InputRepository::updateOnlineMirroredByServerId(qint64 id, QJsonObject data) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    const QList<InputRow> changed = co_await InputTable().update(data, std::move(match), true);
    std::function<QCoro::Task<void>()> mirror = [this, id, data]() -> QCoro::Task<void> {
        co_await updateLocal(QStringLiteral("server_id"), id, data, false);
    };
    co_await mirrorLocally(kTable, std::move(mirror));
    co_return changed;
}

QCoro::Task<void> InputRepository::updateByClientUuid(QString clientUuid, QJsonObject data) {
    if (localFirst()) {
        co_await updateLocal(QStringLiteral("id"), clientUuid, data, true);
        co_return;
    }
    ApplyQuery match = [clientUuid](PostgrestQuery q) { return q.eq(QStringLiteral("client_uuid"), clientUuid); };
    co_await InputTable().update(data, std::move(match));
}

QCoro::Task<void> InputRepository::updateOnlineMirroredWhere(QJsonObject match, QJsonObject data) {
    if (!isSafeMatch(match) || data.isEmpty()) co_return;
    ApplyQuery filter = [match](PostgrestQuery q) { return applyMatch(std::move(q), match); };
    co_await InputTable().update(data, std::move(filter));
    std::function<QCoro::Task<void>()> mirror = [match, data]() -> QCoro::Task<void> {
        QStringList allowed = localColumns();
        allowed.removeAll(QStringLiteral("version"));
        SqlAssignments set = sqlAssignments(data, allowed, &InputRepository::toSqlite);
        if (set.isEmpty()) co_return;
        const std::optional<LocalWhere> where = localWhereClause(match);
        if (!where) co_return;
        set.values << where->values;
        co_await PowerSyncService::instance().db().executeWithoutUpload(
            QStringLiteral("UPDATE input SET ") + set.joined() + QStringLiteral(" WHERE ") + where->clause, set.values);
    };
    co_await mirrorLocally(kTable, std::move(mirror));
}

QCoro::Task<void> InputRepository::deleteByServerId(qint64 id) {
    if (localFirst()) {
        co_await PowerSyncService::instance().db().execute(QStringLiteral("DELETE FROM input WHERE server_id = ?"), sqlArgs(id));
        co_return;
    }
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await InputTable().delete_(std::move(match));
}

QCoro::Task<void> InputRepository::deleteOnlineMirroredByServerId(qint64 id) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await InputTable().delete_(std::move(match));
    std::function<QCoro::Task<void>()> mirror = [id]() -> QCoro::Task<void> {
        co_await PowerSyncService::instance().db().executeWithoutUpload(
            QStringLiteral("DELETE FROM input WHERE server_id = ?"), sqlArgs(id));
    };
    co_await mirrorLocally(kTable, std::move(mirror));
}

QCoro::Task<void> InputRepository::deleteOnlineMirroredByServerIds(QList<qint64> ids) {
    QJsonObject match;
    match.insert(QStringLiteral("id"), QJsonArray::fromVariantList(idArguments(ids)));
    co_await deleteOnlineMirroredWhere(match);
}

QCoro::Task<void> InputRepository::deleteOnlineMirroredWhere(QJsonObject match) {
    if (!isSafeMatch(match)) co_return;
    ApplyQuery filter = [match](PostgrestQuery q) { return applyMatch(std::move(q), match); };
    co_await InputTable().delete_(std::move(filter));
    std::function<QCoro::Task<void>()> mirror = [match]() -> QCoro::Task<void> {
        const std::optional<LocalWhere> where = localWhereClause(match);
        if (!where) co_return;
        co_await PowerSyncService::instance().db().executeWithoutUpload(
            QStringLiteral("DELETE FROM input WHERE ") + where->clause, where->values);
    };
    co_await mirrorLocally(kTable, std::move(mirror));
}

QCoro::Task<void> InputRepository::deleteByClientUuid(QString clientUuid) {
    if (localFirst()) {
        co_await PowerSyncService::instance().db().execute(QStringLiteral("DELETE FROM input WHERE id = ?"), sqlArgs(clientUuid));
        co_return;
    }
    ApplyQuery match = [clientUuid](PostgrestQuery q) { return q.eq(QStringLiteral("client_uuid"), clientUuid); };
    co_await InputTable().delete_(std::move(match));
}
