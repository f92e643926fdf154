/*
 * Brings the two profile sources together: reads and watches go through the source selector, while
 * writes always go to the backend first. Rows the backend returns are then mirrored into the local
 * table, and last the write is announced so that watches read again. The joined views and
 * personalities bypass the selector and come from a separate backend-only source.
 */
#include "repositories/profile_repository.h"

namespace {

const QString kTable = QStringLiteral("profile");

}  // namespace

ProfileRepository::ProfileRepository(RepositoryRegistry& registry)
    : ProfileRepository(registry.contextFor(kTable), std::make_unique<ProfileRemoteSource>(registry.changes())) {}

// The three names must be on the registry's backend-only list, or backendSourceFor throws and the
// repository is not constructed.
ProfileRepository::ProfileRepository(RepositoryContext context, std::unique_ptr<ProfileRemoteSource> remote)
    : sources_(std::move(context), std::move(remote)),
      backend_(RepositoryRegistry::backendSourceFor({QStringLiteral("profile_with_dovra_personality"),
                                                     QStringLiteral("profile_badges_view"),
                                                     QStringLiteral("dovra_personality")})) {}

QCoro::Task<std::optional<ProfileRow>> ProfileRepository::queryCurrent(QString userId) {
    co_return co_await sources_.current().queryCurrent(userId);
}

QCoro::Task<std::optional<ProfileRow>> ProfileRepository::queryCurrentAllColumns(QString userId) {
    // Skips the selector even when the profile is local-first, since the local table has no room
    // for the other columns.
    co_return co_await sources_.remote().queryCurrent(userId);
}

Stream<std::optional<ProfileRow>> ProfileRepository::watchCurrent(QString userId) {
    std::function<Stream<std::optional<ProfileRow>>(ProfileSource&)> open = [userId](ProfileSource& s) {
        return s.watchCurrent(userId);
    };
    return sources_.watch(std::move(open), false);
}

QCoro::Task<void> ProfileRepository::updateName(QString userId, QString name) {
    QJsonObject values;
    values.insert(QStringLiteral("name"), name);
    // This already mirrors the rows the backend returned. The copy below sets the name by user id
    // as well, which also covers an update that returned no rows, where mirrorRows does nothing.
    co_await update(userId, values);
    std::function<QCoro::Task<void>(ProfileLocalSource&)> copy = [userId, name](ProfileLocalSource& l) {
        return l.updateNameCopy(userId, name);
    };
    co_await sources_.mirror(std::move(copy));
}

QCoro::Task<void> ProfileRepository::update(QString userId, QJsonObject values) {
    // A failed request throws here, so neither the local copy nor the watches see a change the
    // backend did not accept.
    const QList<ProfileRow> changed = co_await sources_.remote().update(userId, values);
    co_await mirrorRows(changed);
    // Announced after the mirroring has ended, so a watch that reads again does not run ahead of
    // the copy.
    sources_.wrote();
}

QCoro::Task<bool> ProfileRepository::insertIfMissing(QString userId, QJsonObject values) {
    const bool inserted = co_await sources_.remote().insertIfMissing(userId, values);
    // A row that already existed means nothing was written, so no watch is stirred.
    if (inserted) sources_.wrote();
    co_return inserted;
}

QCoro::Task<void> ProfileRepository::mirrorRows(QList<ProfileRow> rows) {
    if (rows.isEmpty()) co_return;
    // The rows are captured by value, so the task owns what it copies however long the mirroring
    // takes.
    std::function<QCoro::Task<void>(ProfileLocalSource&)> copy = [rows](ProfileLocalSource& l) { return l.upsertCopies(rows); };
    co_await sources_.mirror(std::move(copy));
}

QCoro::Task<QList<ProfileWithDovraPersonalityRow>> ProfileRepository::queryWithPersonality(QString userId) {
    ProfileWithDovraPersonalityTable::ApplyQuery ofUser = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("id"), userId);
    };
    co_return co_await backend_.table<ProfileWithDovraPersonalityTable>().queryRows(std::move(ofUser));
}

QCoro::Task<QList<ProfileBadgesViewRow>> ProfileRepository::queryBadges(QString userId) {
    ProfileBadgesViewTable::ApplyQuery ofUser = [userId](PostgrestQuery q) {
        // This view names the user in profile_id, unlike the personality view above, which is
        // filtered on id.
        return q.eq(QStringLiteral("profile_id"), userId);
    };
    co_return co_await backend_.table<ProfileBadgesViewTable>().queryRows(std::move(ofUser));
}

QCoro::Task<QList<DovraPersonalityRow>> ProfileRepository::queryPersonalities() {
    // The filter returns the query unchanged, so every row is read.
    DovraPersonalityTable::ApplyQuery all = [](PostgrestQuery q) { return q; };
    co_return co_await backend_.table<DovraPersonalityTable>().queryRows(std::move(all));
}
