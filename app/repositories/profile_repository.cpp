#include "repositories/profile_repository.h"

#include <stdexcept>

#include "kivo/util/log.h"
#include "repositories/local_sql.h"
#include "repositories/repository_registry.h"
#include "repositories/repository_stream.h"
#include "platform/sync_client/sync_database.h"

namespace {

const QString kTable = QStringLiteral("profile");
const QString kCurrentSql = QStringLiteral("SELECT id, * FROM profile WHERE id = ?");
const QStringList kReadColumns{"name",          "base_currency", "month_start",  "dovra_language",
                               "initial_setup", "walkthrough_completed", "ask_chips_shown", "timezone",
                               "streak_count",  "highest_streak", "last_log_time"};
const QStringList kTruthColumns{"initial_setup", "walkthrough_completed", "ask_chips_shown"};

QVariant optionalTruth(const std::optional<bool>& value) { return value ? QVariant(*value ? 1 : 0) : QVariant(); }

template <typename T>
QVariant optionalValue(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

}  // namespace

ProfileRepository::ProfileRepository(RepositoryRegistry& registry) : context_(registry.contextFor(kTable)), mirror_(context_, kTable) {}

bool ProfileRepository::localFirst() const { return context_.localFirst(); }

std::optional<ProfileRow> ProfileRepository::rowFromSqlite(const SqlRows& rows) {
    if (rows.isEmpty()) return std::nullopt;
    const QJsonObject& row = rows.first();
    QJsonObject data;
    data.insert(QStringLiteral("id"), row.value(QStringLiteral("id")));
    for (const QString& column : kReadColumns) {
        if (row.contains(column)) data.insert(column, row.value(column));
    }
    return ProfileRow(withTruthValues(data, kTruthColumns));
}

QCoro::Task<std::optional<ProfileRow>> ProfileRepository::queryCurrent(QString userId) {
    if (localFirst()) co_return rowFromSqlite(co_await context_.local->db().getAll(kCurrentSql, sqlArgs(userId)));
    SupabaseTable<ProfileRow>::ApplyQuery apply = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), userId); };
    co_return co_await ProfileTable().queryMaybeRow(std::move(apply));
}

Stream<std::optional<ProfileRow>> ProfileRepository::watchCurrent(QString userId) {
    using Out = RepositoryStream<std::optional<ProfileRow>>;
    if (localFirst()) {
        Stream<SqlRows> source = context_.local->db().watch(kCurrentSql, sqlArgs(userId));
        return Out::create([source](Out::Ptr out) -> QCoro::Task<void> {
            std::function<QCoro::Task<std::optional<std::optional<ProfileRow>>>(SqlRows)> map =
                [](SqlRows rows) -> QCoro::Task<std::optional<std::optional<ProfileRow>>> {
                co_return std::optional<std::optional<ProfileRow>>(rowFromSqlite(rows));
            };
            out->follow(source, std::move(map));
            co_return;
        });
    }
    return Out::create([this, userId](Out::Ptr out) -> QCoro::Task<void> {
        try {
            out->add(co_await queryCurrent(userId));
        } catch (...) {
            out->addError(std::current_exception());
        }
        out->close();
    });
}

QCoro::Task<void> ProfileRepository::updateNameOnlineMirrored(QString userId, QString name) {
    QJsonObject values;
    values.insert(QStringLiteral("name"), name);
    co_await updateOnlineMirrored(userId, values);
    if (!localFirst() || !context_.local->isOpen()) co_return;
    try {
        co_await context_.local->db().executeWithoutUpload(
            QStringLiteral("UPDATE profile SET name = ? WHERE id = ?"), sqlArgs(name, userId));
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"), QStringLiteral("local profile name not updated: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> ProfileRepository::mirrorRows(QList<ProfileRow> rows) {
    if (rows.isEmpty() || !localFirst() || !context_.local->isOpen()) co_return;
    try {
        for (const ProfileRow& row : rows) co_await upsertLocal(row);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"), QStringLiteral("local profile copy stopped: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> ProfileRepository::upsertLocal(ProfileRow row) {
    const std::optional<QDateTime> lastLog = row.lastLogTime();
    // initialSetup() is required: a row without it fails here and is not stored.
    QVariantList values = sqlArgs(row.id(),
                        optionalValue(row.name()),
                        optionalValue(row.baseCurrency()),
                        optionalValue(row.monthStart()),
                        optionalValue(row.dovraLanguage()),
                        row.initialSetup() ? 1 : 0,
                        optionalTruth(row.walkthroughCompleted()),
                        optionalTruth(row.askChipsShown()),
                        optionalValue(row.timezone()),
                        optionalValue(row.streakCount()),
                        optionalValue(row.highestStreak()),
                        lastLog ? QVariant(supaDateTimeText(lastLog->toLocalTime())) : QVariant());
    // A copy of what the backend holds: never uploaded.
    co_await context_.local->db().executeWithoutUpload(
        QStringLiteral("INSERT OR REPLACE INTO profile (id, name, base_currency, month_start, dovra_language, initial_setup, "
                       "walkthrough_completed, ask_chips_shown, timezone, streak_count, highest_streak, last_log_time) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
}

QCoro::Task<void> ProfileRepository::updateOnlineMirrored(QString userId, QJsonObject values) {
    SupabaseTable<ProfileRow>::ApplyQuery match = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), userId); };
    const QList<ProfileRow> changed = co_await ProfileTable().update(values, std::move(match), true);
    co_await mirrorRows(changed);
}

QCoro::Task<bool> ProfileRepository::insertIfMissing(QString userId, QJsonObject values) {
    SupabaseTable<ProfileRow>::ApplyQuery byOwnId = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), userId); };
    const QList<ProfileRow> existing = co_await ProfileTable().queryRows(std::move(byOwnId));
    if (!existing.isEmpty()) co_return false;
    co_await ProfileTable().insert(values);
    co_return true;
}
