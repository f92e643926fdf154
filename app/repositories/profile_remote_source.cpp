/*
 * Reads, updates and inserts the user's profile row on the backend, with one filter on id shared
 * by every look-up and update. A watch is built from the same read as a single query, repeated on
 * notices for the table profile.
 */
#include "repositories/profile_remote_source.h"

#include "repositories/source_watches.h"

namespace {

SupabaseTable<ProfileRow>::ApplyQuery rowOf(QString userId) {
    // The id is captured by value because the filter runs after this function has returned.
    return [userId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), userId); };
}

}  // namespace

ProfileRemoteSource::ProfileRemoteSource(RepositoryChanges& changes) : changes_(changes) {}

QCoro::Task<std::optional<ProfileRow>> ProfileRemoteSource::queryCurrent(QString userId) {
    SupabaseTable<ProfileRow>::ApplyQuery apply = rowOf(userId);
    co_return co_await ProfileTable().queryMaybeRow(std::move(apply));
}

Stream<std::optional<ProfileRow>> ProfileRemoteSource::watchCurrent(QString userId) {
    // The read captures this, so the source must outlive the streams it hands out.
    std::function<QCoro::Task<std::optional<ProfileRow>>()> read = [this, userId] { return queryCurrent(userId); };
    return backendWatch(changes_, QStringLiteral("profile"), std::move(read));
}

QCoro::Task<QList<ProfileRow>> ProfileRemoteSource::update(QString userId, QJsonObject values) {
    SupabaseTable<ProfileRow>::ApplyQuery match = rowOf(userId);
    co_return co_await ProfileTable().update(values, std::move(match), true);
}

QCoro::Task<bool> ProfileRemoteSource::insertIfMissing(QString userId, QJsonObject values) {
    SupabaseTable<ProfileRow>::ApplyQuery byOwnId = rowOf(userId);
    const QList<ProfileRow> existing = co_await ProfileTable().queryRows(std::move(byOwnId));
    if (!existing.isEmpty()) co_return false;
    // The userId serves only the look-up above; the values are sent as given, without the id being
    // added.
    co_await ProfileTable().insert(values);
    co_return true;
}
