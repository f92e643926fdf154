/*
 * Looks up one switch in remote_config by its item name, straight from the backend on every call,
 * with nothing cached.
 */
#include "repositories/remote_config_flags.h"

#include "backend/supabase/database/tables/remote_config.h"
#include "repositories/backend_source.h"
#include "repositories/repository_registry.h"

QCoro::Task<std::optional<bool>> queryRemoteConfigFlag(QString item) {
    SupabaseTable<RemoteConfigRow>::ApplyQuery byItem = [item](PostgrestQuery q) {
        return q.eq(QStringLiteral("item"), item);
    };
    const BackendSource backend = RepositoryRegistry::backendSourceFor({QStringLiteral("remote_config")});
    const QList<RemoteConfigRow> rows = co_await backend.table<RemoteConfigTable>().queryRows(std::move(byItem));
    if (rows.isEmpty()) co_return std::nullopt;
    // The row's own value may be empty too, so callers get the same none for a missing row and an
    // unset switch, and must choose their default.
    co_return rows.first().trueFalse();
}
