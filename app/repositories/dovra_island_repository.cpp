/*
 * Reads and upserts a user's island row through one backend source, each request under the time
 * limit its caller gives.
 */
#include "repositories/dovra_island_repository.h"

#include <QJsonArray>

#include "repositories/repository_registry.h"

namespace {

const QString kTable = QStringLiteral("dovra_island");

}  // namespace

DovraIslandRepository::DovraIslandRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({kTable})) {}

QCoro::Task<std::optional<DovraIslandRow>> DovraIslandRepository::queryOwn(QString userId, int timeoutMs) {
    DovraIslandTable::ApplyQuery own = [userId, timeoutMs](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).timeout(timeoutMs);
    };
    co_return co_await backend_.table<DovraIslandTable>().queryMaybeRow(std::move(own));
}

QCoro::Task<void> DovraIslandRepository::upsertOwn(QString userId, QJsonObject values, int timeoutMs) {
    // Replaces any user_id already in the values, so the row written is that of the given user.
    values.insert(QStringLiteral("user_id"), userId);
    PostgrestQuery query = backend_.from(kTable);
    // The second argument names the conflict column: a second write for the same user changes the
    // existing row instead of adding another.
    query.upsert(QJsonArray{values}, QStringLiteral("user_id")).timeout(timeoutMs);
    co_await backend_.execute(std::move(query));
}
