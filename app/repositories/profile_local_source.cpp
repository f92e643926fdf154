/*
 * Reads the user's profile row out of SQLite and stores copies of backend rows there. Both reads
 * share one query and one converter, which picks the known columns by name and turns stored
 * integers back into truth values. Writes take the opposite path: fields become SQL values, with
 * empty ones as null, and go through executeWithoutUpload, so that a copy is not sent back to
 * where it came from.
 */
#include "repositories/profile_local_source.h"

#include "repositories/local_database.h"
#include "repositories/local_sql.h"
#include "repositories/source_watches.h"

namespace {

const QString kCurrentSql = QStringLiteral("SELECT id, * FROM profile WHERE id = ?");
const QStringList kReadColumns{"name",          "base_currency", "month_start",  "dovra_language",
                               "initial_setup", "walkthrough_completed", "ask_chips_shown", "timezone",
                               "streak_count",  "highest_streak", "last_log_time"};
// SQLite holds these as integers. They must be the same columns that upsertCopy writes through
// optionalTruth.
const QStringList kTruthColumns{"initial_setup", "walkthrough_completed", "ask_chips_shown"};

// True becomes 1, false becomes 0 and no value becomes SQL null, so an unset flag stays distinct
// from a false one.
QVariant optionalTruth(const std::optional<bool>& value) { return value ? QVariant(*value ? 1 : 0) : QVariant(); }

template <typename T>
QVariant optionalValue(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

// No rows give nullopt; otherwise only the first row counts.
std::optional<ProfileRow> rowFromSqlite(const SqlRows& rows) {
    if (rows.isEmpty()) return std::nullopt;
    const QJsonObject& row = rows.first();
    QJsonObject data;
    data.insert(QStringLiteral("id"), row.value(QStringLiteral("id")));
    for (const QString& column : kReadColumns) {
        // A column missing from the result stays missing in the data rather than being added as
        // null.
        if (row.contains(column)) data.insert(column, row.value(column));
    }
    return ProfileRow(withTruthValues(data, kTruthColumns));
}

}  // namespace

ProfileLocalSource::ProfileLocalSource(LocalDatabase& database) : database_(database) {}

QCoro::Task<std::optional<ProfileRow>> ProfileLocalSource::queryCurrent(QString userId) {
    co_return rowFromSqlite(co_await database_.db().getAll(kCurrentSql, sqlArgs(userId)));
}

Stream<std::optional<ProfileRow>> ProfileLocalSource::watchCurrent(QString userId) {
    std::function<std::optional<ProfileRow>(const SqlRows&)> convert = rowFromSqlite;
    return localWatch(database_.db().watch(kCurrentSql, sqlArgs(userId)), std::move(convert));
}

QCoro::Task<void> ProfileLocalSource::upsertCopies(QList<ProfileRow> rows) {
    // Each copy is awaited before the next starts, so an exception leaves the earlier rows stored
    // and the later ones untried.
    for (const ProfileRow& row : rows) co_await upsertCopy(row);
}

QCoro::Task<void> ProfileLocalSource::upsertCopy(ProfileRow row) {
    const std::optional<QDateTime> lastLog = row.lastLogTime();
    // A null initial_setup is copied as null: the row is the backend's as it stands.
    QVariantList values = sqlArgs(row.id(),
                        optionalValue(row.name()),
                        optionalValue(row.baseCurrency()),
                        optionalValue(row.monthStart()),
                        optionalValue(row.dovraLanguage()),
                        optionalTruth(row.getField<bool>(QStringLiteral("initial_setup"))),
                        optionalTruth(row.walkthroughCompleted()),
                        optionalTruth(row.askChipsShown()),
                        optionalValue(row.timezone()),
                        optionalValue(row.streakCount()),
                        optionalValue(row.highestStreak()),
                        lastLog ? QVariant(supaDateTimeText(lastLog->toLocalTime())) : QVariant());
    // The whole row is replaced: a field that is empty in the given row overwrites a stored value
    // with null. The twelve values are bound by position, so a new column needs its place in the
    // column list, the placeholders and the values alike.
    co_await database_.db().executeWithoutUpload(
        QStringLiteral("INSERT OR REPLACE INTO profile (id, name, base_currency, month_start, dovra_language, initial_setup, "
                       "walkthrough_completed, ask_chips_shown, timezone, streak_count, highest_streak, last_log_time) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
}

// Changes the one column and leaves the rest of the row alone; without a stored row for the user
// nothing is written.
QCoro::Task<void> ProfileLocalSource::updateNameCopy(QString userId, QString name) {
    co_await database_.db().executeWithoutUpload(QStringLiteral("UPDATE profile SET name = ? WHERE id = ?"),
                                                 sqlArgs(name, userId));
}
